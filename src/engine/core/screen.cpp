/*
 * Holds the logical screen size, which FitToWindow replaces and the getters read.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

namespace kivo {
namespace {

constexpr int kLeastWidth = 1920;
constexpr int kLeastHeight = 1080;
constexpr int kMostWidth = 2400;   // 20:9
constexpr int kMostHeight = 1440;  // 4:3

int width = kLeastWidth;
int height = kLeastHeight;

}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
Vec2 Screen::Size() { return {width, height}; }
Rect Screen::SafeArea() { return {{}, Size()}; }

void Screen::FitToWindow(int windowWidth, int windowHeight) {
  // The larger ratio makes both sides reach the least size. A 1280 x 1024 window gives 1.5 and
  // about 1.05, so 1920 x 1536, whose height is then cut to 1440.
  const double scale =
      std::max(double{kLeastWidth} / windowWidth, double{kLeastHeight} / windowHeight);
  width = std::min(static_cast<int>(std::lround(windowWidth * scale)), kMostWidth);
  height = std::min(static_cast<int>(std::lround(windowHeight * scale)), kMostHeight);
}

}  // namespace kivo
