#pragma once

#include <vector>

#include "pack/image/pixmap.h"

namespace kivo {

// Wide scenery, such as a night sky or a row of bushes, is mostly clear or plain. Its texture holds
// only the rest, cut into pieces that lie close together.
struct SqueezedPiece {
  PixelArea area;  // in the picture
  bool opaque = false;
  bool plain = false;  // all its columns are alike, and the texture holds just one
  int x = 0;           // of its top left corner in the texture
  int y = 0;
};

// Pieces that cover each visible pixel once. Empty where they would save little.
std::vector<SqueezedPiece> PlanSqueeze(const Pixmap& picture);

// The texture for such pieces. Each has its neighbouring pixels round it, for the filtering.
Pixmap Squeeze(const Pixmap& picture, const std::vector<SqueezedPiece>& pieces);

}  // namespace kivo
