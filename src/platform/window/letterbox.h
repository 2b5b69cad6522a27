#pragma once

#include "engine/core/math.h"

namespace kivo {

// Where the logical screen lies in a window: centred, and as large as its aspect allows.
struct Letterbox {
  Letterbox(Vec2 screenSize, Vec2 windowSize) : screen(screenSize), window(windowSize) {
    const Vec2 scales = window / screen;
    size = glm::max(glm::round(screen * glm::min(scales.x, scales.y)), Vec2(1));
  }

  // From window pixels, y down, to screen pixels, y up. A point on a bar lands outside the screen.
  Vec2 ToScreen(Vec2 inWindow) const {
    const Vec2 fraction = (inWindow - (window - size) / 2.f) / size;
    return Vec2(fraction.x, 1 - fraction.y) * screen;
  }

  Vec2 screen{};
  Vec2 window{};
  Vec2 size{};  // Of the screen, in window pixels.
};

}  // namespace kivo
