#pragma once

#include <png.h>

#include <glm/vec2.hpp>
#include <span>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace kivo {

// Reads a PNG file of the compiled content (8-bit RGBA, not interlaced) from its top row down.
class PngReader {
 public:
  // The bytes must outlive the reader. With `blueFirst`, red and blue change places.
  PngReader(std::string_view bytes, bool blueFirst);
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader();

  // Zero when the bytes are no such file.
  glm::ivec2 Size() const { return size_; }
  // Fills whole rows with the next ones of the file. False when it is damaged.
  bool Read(std::span<Pixel> rows);

 private:
  static void TakeBytes(png_structp png, png_bytep into, std::size_t count);

  std::string_view unread_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  glm::ivec2 size_{};
};

}  // namespace kivo
