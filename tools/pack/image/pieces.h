#pragma once

#include <vector>

#include "pack/image/pixmap.h"

namespace kivo {

// A rectangle of a large sprite that has to be drawn; an opaque one needs no blending.
struct PicturePiece {
  PixelArea area;
  bool opaque = false;
};

// Rectangles that cover each visible pixel once and leave out most clear ones. Empty where
// drawing the pixmap whole is as good.
std::vector<PicturePiece> CutIntoPieces(const Pixmap& pixmap);

}  // namespace kivo
