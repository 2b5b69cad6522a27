#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kivo {

// The key of a unit. Indices are never reused, and 0 names no unit.
struct KivoIndex {
  int InstanceID = 0;

  // The next index of this run; the first is 1.
  static KivoIndex CreateNew() {
    static int generator = 0;
    return {++generator};
  }

  explicit operator bool() const { return InstanceID != 0; }
  // An event sent with a unit's index, or starting with it, is heard by that unit's ListenMine.
  std::uint64_t EventAddress() const { return static_cast<std::uint32_t>(InstanceID); }
  auto operator<=>(const KivoIndex&) const = default;
};

}  // namespace kivo

template <>
struct std::hash<kivo::KivoIndex> {
  std::size_t operator()(kivo::KivoIndex index) const { return std::hash<int>()(index.InstanceID); }
};
