#pragma once

#include "engine/core/immortal.h"

namespace kivo {

class GlyphSource;
class Gpu;
class ImageDecoder;
struct DrawList;

// The platform's side of drawing; the application fills it in. Without it a scene still runs:
// nothing is drawn, read-backs are transparent and every character is blank.
struct Graphics {
  static Graphics& Current() { return Immortal<Graphics>(); }

  Gpu* gpu = nullptr;
  ImageDecoder* images = nullptr;
  GlyphSource* glyphs = nullptr;
};

// Draws what the enabled cameras see onto the screen, and answers the draw calls that it took.
const DrawList& DrawScreen();

}  // namespace kivo
