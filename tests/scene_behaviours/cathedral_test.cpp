#include "engine/physics/collider.h"
#include "support/frames.h"
#include "support/location_test.h"

namespace kivo {
namespace {

using CathedralTest = LocationTest;

TEST_F(CathedralTest, ATapOnTheWindowThatIsOnNoPaneLeavesTheOrderAsItWas) {
  Enter("cathedral");
  Node& window = Unit("round_window").Root();
  window.At("main").Add<Collider2D>().SetCircle({}, 0.3f);

  for (const char* pane : {"t", "z", "c", "n", "a"}) {
    Tap(window.Position());
    Tap(MiddleOf(window.At("main/btns").At(pane)));
    StepSeconds(0.4);
  }
  EXPECT_TRUE(window.At("keycard").IsActive());
}

TEST_F(CathedralTest, ThePaintingStartsToSlideTheFrameAfterItsTap) {
  Enter("cathedral");
  Node& painting = Unit("wall_painting").Root().At("paint/main");
  Tap(MiddleOf(painting));
  EXPECT_TRUE(painting.At<Collider2D>().IsEnabled());
  StepFrames();
  EXPECT_FALSE(painting.At<Collider2D>().IsEnabled());
  StepSeconds(4);
  EXPECT_NEAR(painting.LocalPosition().y, 3.03f, 0.01f);
}

}  // namespace
}  // namespace kivo
