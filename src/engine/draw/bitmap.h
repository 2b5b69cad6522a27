#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kivo {

// One pixel or vertex colour with premultiplied alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  // A transparent bitmap.
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(columns * rows) {}

  // The pixel in column x of row y, counted from the top left.
  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  // Copies all of `source` so that its top left lands on (x, y); what sticks out is cut off.
  void Paste(const Bitmap& source, int x, int y);

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Turns the bytes of an image file into pixels; the platform provides it.
class ImageDecoder {
 public:
  enum class Alpha { Premultiplied, Straight };

  virtual ~ImageDecoder() = default;

  // Nothing when the bytes are no image. `stored` says how the file holds its alpha.
  virtual std::optional<Bitmap> Decode(std::string_view bytes, Alpha stored) = 0;
};

}  // namespace kivo
