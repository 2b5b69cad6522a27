/*
 * Plays finger touches on a loaded location and checks which units they pick, when a drag moves
 * the camera and what is dropped between touches. The fixture enters a location and hooks three
 * gesture events, whose handlers write to the fields the tests read. Each touch start replaces
 * started, so a test has to look at it before the next press.
 */
#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "host/events/event_dispatcher.h"
#include "support/location_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBothBricks{0.25f, 0};
constexpr Vec2 kPoster{-5, 3};
constexpr Vec2 kEmptySpace{0, 4};

class TouchTest : public LocationTest {
 protected:
  TouchTest() {
    Enter("playroom");
    Interaction().TouchStartEvent.Add(Bind(Forever(), [this](KivoGesture& g) { started = g; }));
    Interaction().ClickEvent.Add(Bind(Forever(), [this](KivoGesture&) { ++clicks; }));
    Interaction().DraggingEvent.Add(
        Bind(Forever(), [this](KivoGesture& g) { dragged[g.FingerIndex] = g.FirstUnit(); }));
  }

  std::vector<KivoIndex> Picked() const {
    std::vector<KivoIndex> units;
    for (const UnitHit& hit : started.RaycastRes) units.push_back(hit.key);
    return units;
  }

  KivoGesture started;
  std::map<int, KivoIndex> dragged;
  int clicks = 0;
};

TEST_F(TouchTest, PicksTheTopmostUnitThatIsWilling) {
  IKivoUnit& front = Unit("front_brick");
  IKivoUnit& back = Unit("back_brick");
  Tap(kBothBricks);
  EXPECT_THAT(Picked(), ElementsAre(front.UnitIndex(), back.UnitIndex()));

  // The raised order alone turns the hit list round, as neither brick is moved.
  back.ReOrder(100, true);
  Tap(kBothBricks);
  EXPECT_THAT(Picked(), ElementsAre(back.UnitIndex(), front.UnitIndex()));

  back.SetSelectedState(false);
  Tap(kBothBricks);
  EXPECT_THAT(Picked(), ElementsAre(front.UnitIndex()));
  EXPECT_TRUE(started.IsOn(front.Root().At<Collider2D>()));

  Tap(kEmptySpace);
  EXPECT_THAT(Picked(), IsEmpty());
  // Four taps but three clicks: the last tap picked nothing.
  EXPECT_EQ(clicks, 3);
}

TEST_F(TouchTest, OnlyADragThatPickedNoUnitMovesTheCamera) {
  Press(kBothBricks, 0);
  Press(MiddleOf(Unit("tower")), 1);
  MoveTo({-3, 0}, 0);
  MoveTo({2, 2}, 1);
  Lift(0);
  Lift(1);
  EXPECT_EQ(dragged[0], Unit("front_brick").UnitIndex());
  EXPECT_EQ(dragged[1], Unit("tower").UnitIndex());
  // Both fingers moved before they were lifted, yet each still counts as a click.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Interaction().TargetCamPosX, 0);

  Drag(kPoster, kPoster + Vec2(1, 0));
  EXPECT_LT(Interaction().TargetCamPosX, -0.1f);
}

TEST_F(TouchTest, AFingerBringsNothingOverFromItsLastTouch) {
  Press(kBothBricks);
  // The event arrives between press and lift, so the click that Lift would bring must be dropped.
  Events().dispatch(EGameEvent::UPDATE_KIVOROOT_STATE, false);
  Lift();
  EXPECT_EQ(clicks, 0);

  // A touch that begins while touches are ignored stays ignored.
  Interaction().KivoRoot->SetActive(true);
  Press(kPoster);
  Events().dispatch(EGameEvent::UPDATE_KIVOROOT_STATE, true);
  MoveTo({0, 3});
  Lift();
  EXPECT_THAT(dragged, IsEmpty());
  EXPECT_EQ(clicks, 0);

  Tap(kPoster);
  // The finger first pressed the bricks; had it kept their collider, it would show here.
  EXPECT_FALSE(started.FirstCollider);
}

TEST_F(TouchTest, ARaisedViewShiftsWhereATouchStarts) {
  const Node& camera = Interaction().KivoCam->GetNode();
  Events().dispatch(EGameEvent::KIVOSCENE_MOVE_UP);
  // The view takes time to move, so its height is read after the step.
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(camera.LocalPosition().y, -1.21f);
  Tap({0, 0});
  EXPECT_NEAR(started.ScreenPos.y, 540, 0.01);

  Events().dispatch(EGameEvent::KIVOSCENE_MOVE_DOWN);
  StepSeconds(0.3);
  EXPECT_EQ(camera.LocalPosition().y, 0);
}

}  // namespace
}  // namespace kivo
