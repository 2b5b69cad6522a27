#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

namespace kivo {
namespace {

constexpr int kLeastWidth = 1920;
constexpr int kLeastHeight = 1080;

int width = kLeastWidth;
int height = kLeastHeight;

}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
Vec2 Screen::Size() { return {width, height}; }
Rect Screen::SafeArea() { return {{}, Size()}; }

void Screen::FitToWindow(int windowWidth, int windowHeight) {
  const double scale =
      std::max(double{kLeastWidth} / windowWidth, double{kLeastHeight} / windowHeight);
  width = static_cast<int>(std::lround(windowWidth * scale));
  height = static_cast<int>(std::lround(windowHeight * scale));
}

}  // namespace kivo
