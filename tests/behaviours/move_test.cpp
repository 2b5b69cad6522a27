/*
 * Tests dragging, falling and changes of holder with simulated fingers in a running game. Carry,
 * MoveTo and Lift take a finger's number, so that two drags can overlap, and stepping frames lets
 * falls, sounds and the drawer run on between the moves. Several tests first assert the state that
 * makes their case real, such as which unit is hit first, since the later checks would mean little
 * without it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "behaviours/move/draggers/dragger.h"
#include "behaviours/move/droppers/dropper.h"
#include "behaviours/move/droppers/dropper_catcher.h"
#include "behaviours/move/placers/balloon_placer.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "host/tables/data_manager.h"
#include "parlour.h"
#include "support/sounding.h"
#include "ui/hud/role_drawer.h"
#include "ui/hud/ui_kivo_interact.h"

namespace kivo {
namespace {

class Moving : public Parlour {
 protected:
  static constexpr int kHum = 11018;

  // Gives a unit a sound that loops while it is dragged.
  static IKivoUnit& Humming(IKivoUnit& unit) {
    const int row = FindBehaviour<KivoDraggerDecorator>(unit)->BehaviourId;
    // The change goes into the table's row and not into the unit, so it holds for whatever shares
    // that row.
    DataManager::Instance().p_kivoDraggerBehaviour.Dict[row].relatedIntVal = kHum;
    return unit;
  }

  void OpenDrawer() {
    Hud().Drawer().ChangeSwitchState(ESwitchState::On);
    StepSeconds(1);
  }
};

TEST_F(Moving, AUnitFallsBouncesAndLiesOnTheNearestEdge) {
  IKivoUnit& ball = Unit("ball");
  Put(ball, {0, 1});
  const auto& dropper = *FindBehaviour<KivoDropperDecorator>(ball);

  // Four units take half a second; the bounce is a fifth of that in height and in time.
  StepFrames(31);
  EXPECT_NEAR(FootOf(ball).y, -3, 0.1f);
  // A fifth of 4 units is 0.8, so the top of the bounce is at -3 + 0.8 = -2.2, and a fifth of 30
  // frames is the 6 that it takes to get there. The unit still counts as falling at that point.
  StepFrames(6);
  EXPECT_NEAR(FootOf(ball).y, -2.2f, 0.1f);
  EXPECT_TRUE(dropper.IsFalling());
  StepFrames(10);
  EXPECT_FALSE(dropper.IsFalling());
  EXPECT_AT(FootOf(ball), 0, -3);
  EXPECT_EQ(SupportOf(ball), "ground");
}

TEST_F(Moving, BesideACatcherTheNearestCornerIsChosen) {
  // From here the difference in x to the first corner, unmoved, is smaller than any true distance.
  Unit("ground").Root().SetPosition(Vec2(-40, 0));
  const auto& ground = *FindBehaviour<KivoDropperCatcherBehaviourDecoratorBase>(Unit("ground"));
  // The expected corner is 4 across and 3 down from the point, a true distance of 5.
  EXPECT_AT(ground.GetTheLatestPointByDropper({-18, 0}), -22, -3);
}

TEST_F(Moving, WhatIsCarriedStaysInFrontWhileAnotherFingerPutsThingsDown) {
  IKivoUnit& ball = Unit("ball");
  Carry(ball, kMidAir, 0);
  Put(Unit("shelf_ball"), {1, -4}, 1);
  StepFrames(2);
  // The whole range of the carried ball must lie above that of the unit put down after it was
  // picked up.
  EXPECT_GT(ball.RenderOrder().OrderMin, Unit("shelf_ball").RenderOrder().OrderMax);
  EXPECT_AT(FootOf(ball), kMidAir.x, kMidAir.y);
}

TEST_F(Moving, TheDragSoundEndsHoweverTheDragDoes) {
  IKivoUnit& rattle = Humming(Unit("rattle"));
  Carry(rattle, kMidAir, 0);
  // A second finger on the same unit starts its drag again while the first one still holds it; one
  // sound must not outlive the two lifts.
  Carry(rattle, kMidAir + Vec2(1, 0), 1);
  StepSeconds(3);
  EXPECT_TRUE(Sounding(kHum));
  Lift(0);
  Lift(1);
  StepSeconds(3);
  EXPECT_FALSE(Sounding(kHum)) << "after two drag starts";

  Carry(rattle, kMidAir);
  // The unit goes while the finger is still down, so the sound has to end with the unit and not
  // with a lift.
  Interaction().DisposeUnit(rattle.UnitIndex());
  StepSeconds(1);
  EXPECT_FALSE(Sounding(kHum)) << "after a disposal";
  Lift();

  IKivoUnit& amara = Humming(Welcome(1, {0, -4}));
  OpenDrawer();
  // Let go over the open drawer, the character leaves the scene, which is one more way for a drag
  // to end.
  Carry(amara, {0, -4.8f});
  EXPECT_TRUE(Sounding(kHum));
  Lift();
  StepSeconds(1);
  ASSERT_FALSE(amara.UnitInScene());
  EXPECT_FALSE(Sounding(kHum)) << "in the drawer";
}

TEST_F(Moving, TheDragSoundEndsWhenAFruitOrAPetalIsTaken) {
  const struct {
    std::string_view location, thing, taker, node;
  } cases[] = {{"lawn", "banana", "mixer", ""}, {"hotel", "pink_petals", "pool", "trigger2"}};
  for (const auto& [location, thing, taker, node] : cases) {
    Enter(location);
    const Vec2 intake = MiddleOf(Unit(taker).Root().At(node));
    LookAt(intake.x);
    Carry(Humming(Unit(thing)), {intake.x, 4});
    ASSERT_TRUE(Sounding(kHum));
    // The finger stays down until after the check, so it is the taking, and not a lift, that must
    // end the sound.
    MoveTo(intake - Vec2(0, 1));
    StepSeconds(1);
    EXPECT_FALSE(Sounding(kHum)) << thing;
    Lift();
  }
}

TEST_F(Moving, ABalloonIsTakenOutOfAHand) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -4});
  IKivoUnit& balloon = Spawn("balloons/balloon", kMidAir);
  Put(balloon, MiddleOf(amara.Root().At("bodyRoot/body/larm_collider")));
  StepSeconds(1);
  ASSERT_EQ(SupportOf(balloon), "amara");

  // With no sorting range of its own it is picked after the character, who hands the drag over.
  balloon.SetRenderOrder(KivoRenderOrder::RenderDefault);
  const Vec2 grip = Vec2(balloon.Root().Position()) + Vec2(0.2f, 0.2f);
  Press(grip, 1);
  // If the balloon were hit first, the drag would start on it directly and the handing over would
  // go untested.
  ASSERT_EQ(Interaction().GestureDict.at(0).RaycastRes.front().key, amara.UnitIndex());
  MoveTo(grip + Vec2(0, 2), 1);
  MoveTo({-3, 0}, 1);
  EXPECT_AT(balloon.Root().Position(), -3, 1);
  Lift(1);
  StepSeconds(2);
  EXPECT_EQ(SupportOf(balloon), "ground");
  EXPECT_AT(FootOf(amara), 0, -4);
}

TEST_F(Moving, ABalloonThatBurstsDuringItsLastPumpStaysSmallAndOnTheGround) {
  IKivoUnit& unit = Spawn("balloons/balloon", kMidAir);
  Put(unit, {0, -4});
  StepSeconds(1);
  auto& balloon = *FindBehaviour<KivoPlacerBalloon>(unit);
  while (!balloon.IsFull()) {
    // Waiting comes before the charge, so each pump has a second to finish before the next, but
    // the loop ends right after the last one.
    StepSeconds(1);
    Events().dispatch(HVGameEvent::CHARGE_BALLOON, unit.UnitIndex());
  }
  // No time has passed since the last charge, so the balloon is made small while that pump is
  // still under way; its growth must not overwrite the scale of 0.5 later.
  balloon.SetBalloonState(KivoPlacerBalloon::EballoonState::lv1);
  StepSeconds(2);
  EXPECT_EQ(unit.Root().At("chargee").LocalScale(), Vec2(0.5f));
  EXPECT_EQ(SupportOf(unit), "ground");
}

TEST_F(Moving, AHatChangedOnACharacterAboveTheDrawerChangesLayersToo) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -4});
  IKivoUnit& crown = Unit("parlour_crown");
  IKivoUnit& topHat = Unit("parlour_hat");
  const int sceneLayer = crown.Root().layer;
  Put(crown, amara.Root().Position());
  Carry(topHat, kMidAir, 1);
  OpenDrawer();
  Carry(amara, {0, -1}, 0);
  // Shows that the carried character has taken what it wears to another layer; without that the
  // checks below would prove nothing.
  ASSERT_NE(crown.Root().layer, sceneLayer);

  MoveTo(amara.Root().Position(), 1);
  Lift(1);
  ASSERT_EQ(SupportOf(topHat), "amara");
  EXPECT_EQ(topHat.Root().layer, amara.Root().layer);
  // The crown was replaced and no longer goes with the character, so it has to return to the layer
  // it had at first.
  EXPECT_EQ(crown.Root().layer, sceneLayer);
}

TEST_F(Moving, AnyFingerTakesAHatOffEvenFromACharacterThatIsCarried) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -4});
  IKivoUnit& crown = Unit("parlour_crown");
  Put(crown, amara.Root().Position(), 0);
  ASSERT_TRUE(amara.Headwear);

  Carry(amara, {0, -1}, 0);
  StepSeconds(1);
  // Read after the wait, because the crown moves along with the character that finger 0 carries.
  const Vec2 brow = Vec2(crown.Root().Position()) + Vec2(0, 0.1f);
  Press(brow, 1);
  MoveTo(brow + Vec2(3, 0), 1);
  // Finger 1 is lifted first, so the crown is let go while the character is still held.
  Lift(1);
  Lift(0);
  StepSeconds(2);
  EXPECT_FALSE(amara.Headwear);
  EXPECT_EQ(SupportOf(crown), "ground");
  EXPECT_EQ(SupportOf(amara), "ground");
}

// A drag on a character's hand or mouth is its own, as one on its body is, and no other's.
TEST_F(Moving, ACharacterIsCarriedByAFingerOnAnyPartOfItsBody) {
  KivoHolderRoleNew& amara = Welcome(1, {-3, -4});
  KivoHolderRoleNew& bodhi = Welcome(2, {3, -4});
  int tried = 0;
  for (const auto& [collider, type] : amara.Body().ColliderTypeDict()) {
    const Rect box = collider->Bounds();
    std::optional<Vec2> grip;
    // Tries a grid of 5 by 5 points, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the box each way, until one
    // has this collider in front of all others.
    for (float across = 0.1f; !grip && across < 1; across += 0.2f) {
      for (float up = 0.1f; !grip && up < 1; up += 0.2f) {
        const Vec2 point(Lerp(box.min.x, box.max.x, across), Lerp(box.min.y, box.max.y, up));
        const auto hits = Interaction().PickAt(Interaction().KivoCam->WorldToScreenPoint(point));
        if (!hits.empty() && hits.front().value.collider == collider) grip = point;
      }
    }
    // A collider that is covered at all of these points cannot be gripped and is passed over; the
    // count at the end keeps the test from passing on too few.
    if (!grip) continue;
    ++tried;
    const Vec2 amaraWas = amara.Root().Position();
    const Vec2 bodhiWas = bodhi.Root().Position();
    Press(*grip);
    MoveTo(*grip + Vec2(0, 0.5f));
    StepFrames(8);
    MoveTo(*grip + Vec2(2, 3));
    StepFrames(4);
    // The finger is about 3.6 units from where it took hold, but only 4 frames have passed since
    // the long move, so 1.5 is enough to show that the character follows.
    EXPECT_GT(glm::distance(Vec2(amara.Root().Position()), amaraWas), 1.5f) << int(type);
    EXPECT_EQ(Vec2(bodhi.Root().Position()), bodhiWas) << int(type);
    // Brought back close to where it was, so that the next part is tried from about the same
    // place, away from the other character.
    MoveTo(amaraWas + Vec2(0, 1));
    StepFrames(8);
    Lift();
    StepSeconds(2);
  }
  EXPECT_GE(tried, 3);
}

TEST_F(Moving, WhatACharacterOrADummyDoesNotTakeFalls) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -3.2f});
  IKivoUnit& plainHat = Spawn("plain_hat", {-2, 3});
  // It has no check points, so with a hold type in common the character's holder says yes to it.
  DataManager::Instance().p_kivoHolderBehaviour.Dict[amara.BehaviourId].holdAreaType = {
      kPolygonHold};
  // Dropped right on the character, whose holder would accept it, so the refusal has to come from
  // elsewhere.
  Put(plainHat, Vec2(amara.Root().Position()) + Vec2(0, 1));

  IKivoUnit& dummy = Spawn("dummies/dummy", {2.5f, -1});
  IKivoUnit& powder = Spawn("powder", {-2, 3});
  Put(powder, MiddleOf(dummy.Root().At("collider")));
  StepSeconds(2);
  EXPECT_EQ(SupportOf(plainHat), "ground");
  EXPECT_EQ(SupportOf(powder), "ground");
}

}  // namespace
}  // namespace kivo
