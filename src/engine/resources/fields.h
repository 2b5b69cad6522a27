#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace kivo {

// Something is wrong in a compiled document.
struct FieldError : std::runtime_error {
  FieldError(const std::string& document, std::string where, std::string why);

  std::string pointer;  // A JSON pointer, such as "/children/2/components/sprite/color".
  std::string reason;
};

// A read-only view of one value in a compiled JSON document, or of its absence. Each As... gives
// its fallback when the value is absent, and throws a FieldError when it is of the wrong type or
// absent without a fallback.
class Fields {
 public:
  Fields() = default;

  // Parses a document that is then kept for the life of the process. Throws a FieldError.
  // With `noteReads` it remembers what is read, for RejectUnread.
  static Fields Parse(std::string name, std::string_view json, bool noteReads = false);

  explicit operator bool() const { return value_ != nullptr; }
  bool IsMap() const;
  bool IsList() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsBool() const;

  // A member of a map; absent when there is no such key or this is absent too.
  Fields operator[](std::string_view key) const;
  // A map's members, or a list's items, in order; none when absent.
  std::vector<std::pair<std::string, Fields>> Members() const;
  std::vector<Fields> Items() const;

  bool AsBool(std::optional<bool> fallback = {}) const;
  int AsInt(std::optional<int> fallback = {}) const;
  float AsFloat(std::optional<float> fallback = {}) const;
  std::string AsText(std::optional<std::string_view> fallback = {}) const;
  // [x, y], or one number for both.
  Vec2 AsVec2(std::optional<Vec2> fallback = {}) const;
  // [x, y, z] or [x, y].
  Vec3 AsVec3(std::optional<Vec3> fallback = {}) const;
  // "#rrggbb" or "#rrggbbaa".
  Color AsColor(std::optional<Color> fallback = {}) const;

  // Throws a FieldError that points at this value.
  [[noreturn]] void Fail(const std::string& reason) const;
  // Throws a FieldError at the first key on or below this value that nobody has read.
  void RejectUnread() const;

 private:
  struct Document;

  template <class T>
  T Absent(const std::optional<T>& fallback) const;
  Fields Inner(const void* value) const;

  Document* document_ = nullptr;
  const void* value_ = nullptr;  // A JSON value; untyped, to keep the parser out of this header.
  const void* parent_ = nullptr;
  std::string absentKey_;
};

}  // namespace kivo
