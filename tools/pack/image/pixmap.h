#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "pack/common/geometry.h"

namespace kivo {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoPen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels as cairo keeps them: 0xAARRGGBB with premultiplied alpha, top row first.
class Pixmap {
 public:
  // All clear.
  Pixmap(int width, int height);

  // The PNG holds the channels as they are here: premultiplied.
  static Pixmap LoadPng(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelArea Whole() const { return {0, 0, width_, height_}; }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, uint32_t pixel) { Row(y)[x] = pixel; }
  std::string_view Bytes() const;

  // The smallest area that holds every visible pixel.
  PixelArea VisibleArea() const;
  // The pixel that every one is, when they are all alike.
  std::optional<uint32_t> OnlyPixel() const;
  // Whether all pixels of `area`, as far as it lies inside, have this alpha.
  bool HasAlpha(const PixelArea& area, uint8_t alpha) const;
  // Copies `area` of `source` to (x, y). Both must lie inside.
  void Paste(const Pixmap& source, const PixelArea& area, int x, int y);
  // Multiplies every pixel by a colour.
  void Tint(const Color& tint);

  // Views of these pixels, which must outlive them.
  CairoSurface Surface();
  CairoPen Pen();

 private:
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace kivo
