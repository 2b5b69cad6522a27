/*
 * Copies the overlap of two bitmaps row by row.
 */
#include "engine/draw/bitmap.h"

#include <algorithm>

namespace kivo {

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width, width);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    // With x = -3, left is 0 and copying starts at source column 3.
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

}  // namespace kivo
