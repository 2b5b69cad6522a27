/*
 * Keeps pixels in one block of rows without gaps, which libpng and cairo read and write in place.
 * Loading, saving and drawing thus need no conversion, as long as the 32-bit layout and the row
 * length agree everywhere. The other methods scan or change the same block directly.
 */
#include "pack/image/pixmap.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "pack/common/diagnostics.h"

namespace kivo {
namespace {

// libpng names channels by their order in memory. On a little-endian machine 0xAARRGGBB lies there
// as B, G, R, A.
constexpr png_uint_32 kLayout =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

uint8_t AlphaOf(uint32_t pixel) { return pixel >> 24; }

}  // namespace

Pixmap::Pixmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Pixmap Pixmap::LoadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // The first call fills in the size, which the pixmap needs before the second can write into it.
  // If either fails, the message is in the image.
  if (png_image_begin_read_from_file(&image, file.c_str())) {
    image.format = kLayout;
    Pixmap pixmap(image.width, image.height);
    if (png_image_finish_read(&image, nullptr, pixmap.Row(0), 0, nullptr)) return pixmap;
  }
  throw ContentError({file.string()}, image.message);
}

void Pixmap::SavePng(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION, .format = kLayout, .flags = PNG_IMAGE_FLAG_FAST};
  image.width = width_;
  image.height = height_;
  if (!png_image_write_to_file(&image, file.c_str(), 0, Row(0), 0, nullptr)) {
    throw ContentError({file.string()}, image.message);
  }
}

// A view of the pixmap's own memory, valid only while that exists.
std::string_view Pixmap::Bytes() const {
  return {reinterpret_cast<const char*>(Row(0)), pixels_.size() * sizeof(uint32_t)};
}

PixelArea Pixmap::VisibleArea() const {
  // Starts inside out, so the first row with ink sets all four. Right and bottom are exclusive:
  // ink in columns 3 to 5 gives 3 and 6, a width of 3. Without any ink, left stays at or above
  // right and the area is empty.
  int left = width_, right = 0, top = height_, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = Row(y);
    int first = 0, end = width_;
    while (first < end && AlphaOf(row[first]) == 0) ++first;
    while (first < end && AlphaOf(row[end - 1]) == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return left < right ? PixelArea{left, top, right - left, bottom - top} : PixelArea{};
}

std::optional<uint32_t> Pixmap::OnlyPixel() const {
  // Reading the front of an empty vector would be undefined.
  if (pixels_.empty()) return std::nullopt;
  const uint32_t first = pixels_.front();
  if (std::ranges::any_of(pixels_, [first](uint32_t pixel) { return pixel != first; })) {
    return std::nullopt;
  }
  return first;
}

bool Pixmap::HasAlpha(const PixelArea& area, uint8_t alpha) const {
  // Only pixels inside count, so a pixmap without pixels has every alpha. Callers pass areas that
  // reach into its columns, which keeps left from passing right.
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.width, width_);
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height_); ++y) {
    const auto differs = [alpha](uint32_t pixel) { return AlphaOf(pixel) != alpha; };
    if (std::any_of(Row(y) + left, Row(y) + right, differs)) return false;
  }
  return true;
}

// A pixmap may be pasted into itself, as Extrude does, if the area and its copy don't overlap.
void Pixmap::Paste(const Pixmap& source, const PixelArea& area, int x, int y) {
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(source.Row(area.y + row) + area.x, area.width, Row(y + row) + x);
  }
}

void Pixmap::Tint(const Color& tint) {
  for (uint32_t& pixel : pixels_) {
    // Colours are scaled by the tint's alpha too, which keeps them premultiplied. At a = 0.5 and r
    // = 1, alpha 255 becomes 127 and red 128 becomes 64. Factors above 1 could spill into the next
    // channel.
    const auto channel = [&](int shift, float factor) {
      return static_cast<uint32_t>((pixel >> shift & 0xff) * factor * tint.a) << shift;
    };
    pixel = channel(24, 1) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
  }
}

CairoSurface Pixmap::Surface() {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Row(0)),
                                              CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
          cairo_surface_destroy};
}

// The cairo context holds its own reference to the surface, so the temporary one may go at the end
// of the line.
CairoPen Pixmap::Pen() { return {cairo_create(Surface().get()), cairo_destroy}; }

}  // namespace kivo
