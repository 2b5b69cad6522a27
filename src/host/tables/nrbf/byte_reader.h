#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/tables/table.h"

namespace kivo::nrbf {

// Reads little-endian fields from bytes that it does not own; throws TableError past their end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  [[noreturn]] void Fail(const std::string& reason) const {
    throw TableError(reason + " at byte " + std::to_string(position_));
  }

  std::string_view Take(size_t count) {
    if (count > bytes_.size() - position_) Fail("the data ends early");
    position_ += count;
    return bytes_.substr(position_ - count, count);
  }

  uint8_t Byte() { return static_cast<uint8_t>(Take(1).front()); }

  int32_t Int() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
    return static_cast<int32_t>(value);
  }

  size_t Count() {
    const int32_t count = Int();
    if (count < 0) Fail("negative count");
    return static_cast<size_t>(count);
  }

  // A text after its length, which takes seven bits a byte.
  std::string_view Text() {
    uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = Byte();
      length |= uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return Take(length);
    }
    Fail("bad text length");
  }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

}  // namespace kivo::nrbf
