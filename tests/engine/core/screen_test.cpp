/*
 * Checks the screen size chosen for a window, with shapes outside 4:3 to 20:9 held at the nearer
 * limit.
 */
#include "engine/core/screen.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(Screen, CoversTheReferenceAtTheWindowsShapeFrom4By3To20By9) {
  const struct {
    int width, height;
    Vec2 screen;
  } cases[] = {
      {1920, 1080, {1920, 1080}}, {1280, 720, {1920, 1080}},  {1440, 1080, {1920, 1440}},
      {2400, 1080, {2400, 1080}}, {1280, 1024, {1920, 1440}}, {1080, 1920, {1920, 1440}},
      {2560, 1080, {2400, 1080}}, {3840, 1080, {2400, 1080}},
  };
  // For example 1280x1024 is narrower than 4:3 and gets 1920x1440, while 2560x1080 is wider than
  // 20:9 and gets 2400x1080.
  for (const auto& [width, height, screen] : cases) {
    Screen::FitToWindow(width, height);
    EXPECT_EQ(Screen::Size(), screen) << width << "x" << height;
  }
  // The size is shared state, so it is put back for tests that run later in this process.
  Screen::FitToWindow(1920, 1080);
}

}  // namespace
}  // namespace kivo
