#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(Math, SmoothDampTakesItsStepAndNeverPassesTheTarget) {
  float velocity = 1;
  EXPECT_NEAR(SmoothDamp(153.7f, 153.2f, velocity, 0.01f, 1 / 60.f), 153.3188f, 1e-3);
  EXPECT_NEAR(velocity, -18.27f, 0.02);

  velocity = 1000;
  EXPECT_EQ(SmoothDamp(0.f, 1.f, velocity, 0.15f, 1 / 60.f), 1);
  EXPECT_EQ(velocity, 0);
}

TEST(Math, AMapTakesABoxToTheUprightBoxRoundItsImage) {
  // A quarter turn stands the doubled width of 4 up and lays the tripled height of 1 down.
  const Rect image = Affine::From({10, 20}, 90, {2, 3}) * Rect{{0, 0}, {4, 1}};
  EXPECT_NEAR(image.min.x, 7, 1e-4);
  EXPECT_NEAR(image.min.y, 20, 1e-4);
  EXPECT_NEAR(image.max.x, 10, 1e-4);
  EXPECT_NEAR(image.max.y, 28, 1e-4);
}

}  // namespace
}  // namespace kivo
