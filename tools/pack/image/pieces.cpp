/*
 * Cuts a large pixmap into rectangles, so that clear parts can be skipped and solid ones drawn
 * without blending. It scans rows of 32-pixel tiles, joins neighbours of the same cover into
 * strips, and stacks strips of equal extent into taller pieces.
 */
#include "pack/image/pieces.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int kSmallestArea = 256 * 256;
constexpr int kTile = 32;

enum class Cover { kClear, kMixed, kSolid };

// A clear tile next to ink counts as mixed, since filtering would bring some of that ink into it.
// At the border only the pixels inside decide.
Cover CoverOf(const Pixmap& pixmap, int x, int y) {
  // Filtering reads one pixel beyond the tile.
  const PixelArea reach = PixelArea{x, y, kTile, kTile}.Grown(1);
  if (pixmap.HasAlpha(reach, 0)) return Cover::kClear;
  return pixmap.HasAlpha(reach, 255) ? Cover::kSolid : Cover::kMixed;
}

// Lengthens the piece right above `strip` if it is just as wide, else starts a new one.
void AddStrip(const PicturePiece& strip, std::vector<PicturePiece>& pieces) {
  // Rows arrive from top to bottom, so a match ends exactly where the strip begins. Strips 64 wide
  // at y = 0 and y = 32 become one piece 64 high.
  const auto above = std::ranges::find_if(pieces, [&](const PicturePiece& piece) {
    return piece.opaque == strip.opaque && piece.area.x == strip.area.x &&
           piece.area.width == strip.area.width && piece.area.y + piece.area.height == strip.area.y;
  });
  if (above == pieces.end()) return pieces.push_back(strip);
  above->area.height += strip.area.height;
}

}  // namespace

std::vector<PicturePiece> CutIntoPieces(const Pixmap& pixmap) {
  const int width = pixmap.Width();
  const int height = pixmap.Height();
  std::vector<PicturePiece> pieces;
  if (width * height < kSmallestArea) return pieces;

  for (int y = 0; y < height; y += kTile) {
    for (int x = 0; x < width;) {
      const Cover cover = CoverOf(pixmap, x, y);
      int end = x + kTile;
      while (end < width && CoverOf(pixmap, end, y) == cover) end += kTile;
      // The last tiles may stick out: at a width of 300 a run can end at 320 and is cut back to
      // 300.
      const PixelArea strip{x, y, std::min(end, width) - x, std::min(kTile, height - y)};
      if (cover != Cover::kClear) AddStrip({strip, cover == Cover::kSolid}, pieces);
      x = end;
    }
  }
  // One piece over everything saves nothing if drawn apart. A single smaller piece stays, as it
  // leaves out clear pixels.
  if (pieces.size() == 1 && pieces[0].area == pixmap.Whole()) pieces.clear();
  return pieces;
}

}  // namespace kivo
