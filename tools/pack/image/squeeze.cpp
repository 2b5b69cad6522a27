/*
 * Plans and paints a smaller texture for wide pictures that are largely clear or plain.
 * PlanSqueeze walks the picture in bands of 64 rows and steps of 32 columns, drops clear steps and
 * hands the others to Rows, which joins and places them. Squeeze then copies each piece with a
 * ring of neighbouring pixels. Both rely on the same spacing, so the gaps in Rows and the ring in
 * Squeeze must change together.
 */
#include "pack/image/squeeze.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int kBandHeight = 64;
constexpr int kStep = 32;
constexpr int kTextureWidth = 2048;
constexpr int kTallestTexture = 8192;
constexpr double kWorthwhileShare = 0.75;

// The pixel nearest to a point that may lie outside.
uint32_t Nearest(const Pixmap& picture, int x, int y) {
  // Clamping repeats the border pixels outwards, which gives pieces at the picture's edge a full
  // ring.
  return picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
}

// Compares along each row only, so a gradient from top to bottom is still plain.
bool IsPlain(const Pixmap& picture, const PixelArea& area) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    const uint32_t first = Nearest(picture, area.x, y);
    for (int x = area.x + 1; x < area.x + area.width; ++x) {
      if (Nearest(picture, x, y) != first) return false;
    }
  }
  return true;
}

int StoredWidth(const SqueezedPiece& piece) { return piece.plain ? 1 : piece.area.width; }

// Lays pieces side by side in rows, each with a pixel to spare on every side.
class Rows {
 public:
  // Lengthens the last piece if `step` continues it, else starts a new one.
  void Add(SqueezedPiece step) {
    if (!pieces.empty() && Continues(pieces.back(), step)) {
      pieces.back().area.width += step.area.width;
      return;
    }
    // The gap of 2 holds the right ring of one piece and the left ring of the next: a piece 32
    // wide at x = 1 uses columns 0 to 33, and the next starts at 35.
    step.x = pieces.empty() ? 1 : pieces.back().x + StoredWidth(pieces.back()) + 2;
    step.y = pieces.empty() ? 1 : pieces.back().y;
    // Column x + width holds the ring, so it must still lie below 2048. The next row starts 66
    // pixels further down.
    if (step.x + StoredWidth(step) >= kTextureWidth) {
      step.x = 1;
      step.y += kBandHeight + 2;
    }
    pieces.push_back(step);
  }

  std::vector<SqueezedPiece> pieces;

 private:
  // A plain piece may grow without limit, since the texture keeps one column of it whatever its
  // width.
  static bool Continues(const SqueezedPiece& last, const SqueezedPiece& step) {
    return last.area.y == step.area.y && last.area.x + last.area.width == step.area.x &&
           last.opaque == step.opaque && last.plain == step.plain &&
           (last.plain || last.x + last.area.width + step.area.width < kTextureWidth);
  }
};

// The last piece lies in the lowest row, so there must be one. A single row takes 1 + 64 + 1 = 66
// pixels, even if its pieces are shorter.
int TextureHeight(const std::vector<SqueezedPiece>& pieces) {
  return pieces.back().y + kBandHeight + 1;
}

}  // namespace

std::vector<SqueezedPiece> PlanSqueeze(const Pixmap& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  Rows rows;
  for (int y = 0; y < height; y += kBandHeight) {
    for (int x = 0; x < width; x += kStep) {
      const PixelArea area{x, y, std::min(kStep, width - x), std::min(kBandHeight, height - y)};
      // Filtering reads one pixel further, which also makes plain neighbours equal to each other.
      const PixelArea reach = area.Grown(1);
      if (picture.HasAlpha(reach, 0)) continue;
      rows.Add({area, picture.HasAlpha(reach, 255), IsPlain(picture, reach)});
    }
  }
  // A wholly clear picture ends here, before TextureHeight asks for the last piece.
  if (rows.pieces.empty()) return {};
  const int rowsHeight = TextureHeight(rows.pieces);
  // The texture may have at most three quarters of the picture's pixels. For 4096 by 1024 that
  // allows a height of 1536.
  const bool worthwhile = kTextureWidth * rowsHeight <= kWorthwhileShare * width * height;
  return worthwhile && rowsHeight <= kTallestTexture ? rows.pieces : std::vector<SqueezedPiece>();
}

Pixmap Squeeze(const Pixmap& picture, const std::vector<SqueezedPiece>& pieces) {
  Pixmap texture(kTextureWidth, TextureHeight(pieces));
  for (const SqueezedPiece& piece : pieces) {
    // Runs from -1 up to and including the size, which writes the ring as well. A plain piece gets
    // three equal columns, because IsPlain also looked one pixel further.
    for (int y = -1; y <= piece.area.height; ++y) {
      for (int x = -1; x <= StoredWidth(piece); ++x) {
        texture.Set(piece.x + x, piece.y + y, Nearest(picture, piece.area.x + x, piece.area.y + y));
      }
    }
  }
  return texture;
}

}  // namespace kivo
