#include "engine/animation/animator.h"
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

// The panes before the last, the first of them tapped again after its "click" has ended.
class CathedralWindowTest : public LocationTest, public testing::WithParamInterface<std::string> {};

// From the last tap: the frames of half of that pane's "click", then one to judge the letters and
// one to set the window's trigger.
constexpr int kFramesFromLastTapToMove = 17;

TEST_P(CathedralWindowTest, TheLastPaneOpensTheWindowHalfWayThroughItsOwnClick) {
  Enter("cathedral");
  Node& window = Unit("round_window").Root();
  const auto tap = [&](char pane) {
    Tap(MiddleOf(window.At("main/btns").At(std::string(1, pane))));
  };
  for (const char pane : GetParam()) {
    tap(pane);
    StepSeconds(0.6);
  }
  tap('a');
  int frames = 0;
  for (; frames < 60 && !window.Get<Animator>()->IsIn("move"); ++frames) StepFrames();
  EXPECT_EQ(frames, kFramesFromLastTapToMove);
}

INSTANTIATE_TEST_SUITE_P(Panes, CathedralWindowTest, testing::Values("tzcn", "atzcn"));

}  // namespace
}  // namespace kivo
