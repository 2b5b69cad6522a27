#pragma once

#include <optional>
#include <string>

#include "engine/draw/bitmap.h"

namespace kivo {

// One character of one font file at one size, in pixels.
struct GlyphImage {
  Bitmap bitmap;    // White; empty for a blank.
  int left = 0;     // From the pen to the bitmap's left edge.
  int top = 0;      // From the baseline up to the bitmap's top edge.
  int advance = 0;  // From this pen position to the next.
};

// Draws characters from font files; the platform provides it.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;

  // Nothing when the font lacks the character. Throws when the file cannot be read.
  virtual std::optional<GlyphImage> Rasterize(const std::string& file, char32_t character,
                                              int size) = 0;
};

}  // namespace kivo
