/*
 * Checks how raw finger events become touches, drags and swipes. The fixture builds a ball in the
 * scene and a piece of canvas, and listens to the shared Gestures instance. Each event adds a
 * short word to one string, which Heard() takes and empties. A touch that starts on the ball
 * drags, one that starts beside it swipes.
 */
#include "engine/input/gestures.h"

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "support/touch_screen.h"

namespace kivo {
namespace {

// A ball of 100 pixels' radius in the middle, and a piece of canvas 600 pixels to its right.
class GesturesTest : public testing::Test, public Object {
 protected:
  GesturesTest() {
    BuildCanvas(R"({"name": "hud", "components": {
      "rect": {"position": [600, 0], "size": [100, 100]}, "hitArea": {}}})");
    BuildNode(R"({"name": "ball", "components": {"collider": {"circle": [0, 0, 1]}}})");
    Gestures& gestures = Gestures::Instance();
    gestures.SetCamera(Node::FindWithTag("UICamera")->Get<Camera>());
    Listen(gestures.TouchStart, "down");
    Listen(gestures.TouchUp, "up");
    Listen(gestures.DragStart, "drag(");
    Listen(gestures.Drag, "drag");
    Listen(gestures.DragEnd, ")drag");
    Listen(gestures.SwipeStart, "swipe(");
    Listen(gestures.Swipe, "swipe");
    Listen(gestures.SwipeEnd, ")swipe");
  }

  void Listen(Gestures::Event& event, std::string name) {
    // The fixture is itself an Object, so it can own the listeners it binds.
    event.Add(Bind(this, [this, name](const Gesture& gesture) {
      heard_ += fmt::format("{}{}", name, gesture.fingerIndex);
      // Only the moving and the ending events match, since "drag(" and "swipe(" end in a bracket.
      // A word reads like "drag0+20": finger 0 moved 20 to the right.
      if (name.ends_with("drag") || name.ends_with("swipe"))
        heard_ += fmt::format("{:+}", gesture.deltaPosition.x);
      if (name == "up" && gesture.pickedObject) heard_ += ":" + gesture.pickedObject->name;
      heard_ += ' ';
    }));
  }

  std::string Heard() { return std::exchange(heard_, ""); }

 private:
  std::string heard_;
};

TEST_F(GesturesTest, ATapMaySlipAndMayBeShorterThanAFrame) {
  // The finger is pressed, moved and lifted before any frame runs, and both ends of the touch must
  // still be reported. The system's id 77 becomes index 0.
  Fingers::Press(77, kScreenMiddle);
  Fingers::Move(77, kScreenMiddle + Vec2(5, 5));
  Fingers::Lift(77, kScreenMiddle + Vec2(5, 5));
  StepFrames(2);
  EXPECT_EQ(Heard(), "down0 up0:ball ");
}

TEST_F(GesturesTest, ADragReportsEveryFrameAndEndsBeforeTheTouch) {
  PressAt({0, 0});
  MoveTo({8, 0});
  MoveTo({20, 0});
  StepFrames();
  MoveTo({600, 0});
  LiftAt({590, 0});
  // Moving 8 is not yet a drag; at 20 it starts, and the first delta is the whole 20 from the
  // press. A frame at rest reports +0. The end repeats the last delta, and the ball is still the
  // picked object although the finger is far from it.
  EXPECT_EQ(Heard(), "down0 drag(0 drag0+20 drag0+0 drag0+580 drag0-10 )drag0-10 up0:ball ");
}

TEST_F(GesturesTest, FingersAreIndependentAndTakeTheLowestFreeIndex) {
  PressAt({0, 0}, 11);
  PressAt({-300, 0}, 22);
  LiftAt({0, 0}, 11);
  MoveTo({0, 0}, 22);
  // Index 0 is free again after the first lift, so the third finger gets it, not 2.
  PressAt({0, 300}, 33);
  EXPECT_EQ(Heard(), "down0 down1 up0:ball swipe(1 swipe1+300 down0 swipe1+0 ");

  // Losing the focus ends both touches at once, and the later move and lift of finger 22 add
  // nothing.
  FrameLoop::SetFocus(false);
  MoveTo({50, 0}, 22);
  LiftAt({50, 0}, 22);
  EXPECT_EQ(Heard(), "up0 )swipe1+0 up1 ");
}

TEST_F(GesturesTest, ATouchThatLandsOnTheCanvasNeverReachesTheScene) {
  PressAt({600, 0});
  // The finger passes onto the ball, but where it landed decides for the whole touch.
  MoveTo({0, 0});
  LiftAt({0, 0});
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace kivo
