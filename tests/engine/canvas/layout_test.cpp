/*
 * Checks where canvas nodes end up after anchoring, column layout and scrolling. Trees are built
 * from JSON, changed through their components or by simulated touches, and then measured, mostly
 * in screen pixels through the canvas's own camera. Layout settles in a frame step, so tests that
 * depend on it step before they measure.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "support/touch_screen.h"

namespace kivo {
namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << "," << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

Vec2 OnScreen(const Node& node) {
  return Canvas::CameraOf(node)->WorldToScreenPoint(node.Position());
}

TEST(CanvasLayout, AnchorsHoldAsTheCanvasIsScaledAndItsCameraMoves) {
  Screen::FitToWindow(2400, 1080);
  Node& canvas = BuildCanvas(R"({"name": "panel", "components": {"rect": {"stretch": true}},
    "children": [{"name": "corner", "components": {"rect": {"anchor": [1, 1], "position": [-100, -40]}}}]})");
  Node& corner = canvas.At("panel/corner");
  // The screen is 2400 wide against a reference of 1920, so the canvas scale is 1.25 and the
  // offset (-100, -40) becomes (-125, -50) from the corner (2400, 1080). Matching the height
  // instead gives scale 1 and (2300, 1040).
  EXPECT_THAT(OnScreen(corner), IsAt(2275, 1030));

  canvas.At<Canvas>().SetMatchWidthOrHeight(1);
  Canvas::CameraOf(canvas)->GetNode().SetPosition(Vec2(7, -2));
  StepFrames();
  EXPECT_THAT(OnScreen(corner), IsAt(2300, 1040));

  // What moves the node moves the anchored position, and that is what a later change keeps.
  corner.SetLocalPosition(Vec2(1000, 0));
  EXPECT_THAT(RectOf(corner).AnchoredPosition(), IsAt(-200, -540));
  RectOf(canvas.At("panel")).SetSizeDelta({-400, 0});
  // The panel is now 2000 wide, and with its pivot at the lower left it starts at the screen's
  // left edge. Its right edge is at 2000, and the kept offset of -200 gives 1800.
  RectOf(canvas.At("panel")).SetPivot({0, 0});
  EXPECT_THAT(OnScreen(corner), IsAt(1800, 540));
}

TEST(CanvasLayout, AColumnStacksItsActiveChildrenAndFitsThem) {
  Node& column = BuildCanvas(R"({"name": "column", "components": {"rect": {"size": [250, 0]},
    "verticalLayout": {"spacing": 10, "padding": 20}}})")
                     .At("column");
  for (const char* name : {"a", "hidden", "b"})
    RectOf(Node::Create(name, &column)).SetSize({100, 50});
  column.At("hidden").SetActive(false);
  RectOf(column.At("b")).SetPivot({0, 0});
  StepFrames();
  // The hidden child takes neither height nor spacing: 20 + 50 + 10 + 50 + 20 = 150. The top is at
  // 75, so the middle of "a" is at 75 - 20 - 25 = 30. The pivot of "b" is its lower left corner,
  // hence (-50, -55).
  EXPECT_THAT(RectOf(column).Size(), IsAt(250, 150));
  EXPECT_THAT(column.At("a").LocalPosition(), IsAt(0, 30));
  EXPECT_THAT(column.At("b").LocalPosition(), IsAt(-50, -55));
}

// A window 200 high on a column of ten entries, each 100 high.
class ScrollTest : public testing::Test {
 protected:
  ScrollTest() {
    for (int i = 0; i < 10; ++i) RectOf(Node::Create("entry", &content)).SetSize({100, 100});
    scroll.onValueChanged.Add(Bind(Forever(), [this](Vec2 position) { reported = position.y; }));
    StepFrames();
  }

  Node& list = BuildCanvas(R"({"name": "list", "components": {"rect": {"size": 200}, "hitArea": {},
      "scroll": {"content": "content", "vertical": true}},
    "children": [{"name": "content", "components": {"verticalLayout": {},
      "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [100, 0]}}}]})")
                   .At("list");
  // These references are initialised in the order they are declared, so `list` has to come before
  // `content` and `scroll`.
  Node& content = list.At("content");
  ScrollRect& scroll = list.At<ScrollRect>();
  float reported = -1;
};

TEST_F(ScrollTest, FollowsTheFingerAlongItsAxisAndStaysWhenLetGoAtRest) {
  EXPECT_FLOAT_EQ(reported, 1);
  PressAt({0, 0});
  MoveTo({0, 20});
  // The first 20 only begin the drag; the content follows the 200 after that. Of the 1000 high
  // column 800 can scroll, so the position is 1 - 200 / 800 = 0.75. The sideways 70 is ignored.
  MoveTo({70, 220});
  // Holding still lets the speed die away, so that the lift starts no glide.
  StepSeconds(1);
  LiftAt({70, 220});
  StepSeconds(1);
  EXPECT_THAT(OnScreen(content.Child(2)), IsAt(960, 590));
  EXPECT_NEAR(reported, 0.75, 0.001);
}

TEST_F(ScrollTest, AFlickGlidesOnAndSpringsBackFromTheEnd) {
  PressAt({0, -90});
  for (int y = -50; y <= 350; y += 50) MoveTo({0, y});
  LiftAt({0, 350});
  EXPECT_GT(reported, 0.3);
  StepSeconds(2);
  EXPECT_EQ(reported, 0);

  PressAt({0, 0});
  MoveTo({0, 20});
  MoveTo({0, 220});
  // Following the finger fully would give -200 / 800 = -0.25, so a value between that and 0 shows
  // that the content resists being pulled past its end.
  EXPECT_THAT(reported, testing::AllOf(testing::Lt(0), testing::Gt(-0.25)));
  LiftAt({0, 220});
  StepSeconds(2);
  EXPECT_NEAR(reported, 0, 0.001);
}

TEST_F(ScrollTest, AHandedOverDragThatNeverEndsDoesNotJamIt) {
  scroll.OnBeginDrag({.position = kScreenMiddle});
  scroll.SetNormalizedPosition({0, 0});
  // A destroyed entry keeps its place among the children until the frame ends, which is why `i`
  // can count up. The one entry left is shorter than the window and must come to rest at its top.
  for (int i = 0; i < 9; ++i) content.Child(i).Destroy();
  StepSeconds(2);
  EXPECT_THAT(OnScreen(content.Child(0)), IsAt(960, 590));
}

}  // namespace
}  // namespace kivo
