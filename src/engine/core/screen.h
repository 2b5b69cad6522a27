#pragma once

#include "engine/core/math.h"

namespace kivo {

// The logical screen that the game sees, in pixels from the bottom left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  // The part that no notch or bar covers; on a desktop, all of it.
  static Rect SafeArea();

  // Makes it the smallest size with the window's aspect that covers 1920 x 1080. The rooms and
  // the full-bleed art are drawn for shapes from 4:3 to 20:9, so a narrower or wider window gets
  // the nearest of these, with bars.
  static void FitToWindow(int windowWidth, int windowHeight);
};

}  // namespace kivo
