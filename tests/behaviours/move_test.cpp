#include <gtest/gtest.h>

#include "behaviours/move/droppers/dropper.h"
#include "behaviours/move/droppers/dropper_catcher.h"
#include "host/audio/audio_module.h"
#include "parlour.h"

namespace kivo {
namespace {

using Moving = Parlour;

TEST_F(Moving, AUnitFallsBouncesAndLiesOnTheNearestEdge) {
  IKivoUnit& ball = Unit("ball");
  Put(ball, {0, 1});
  const auto& dropper = *FindBehaviour<KivoDropperDecorator>(ball);

  // Four units take half a second; the bounce is a fifth of that in height and in time.
  StepFrames(31);
  EXPECT_NEAR(FootOf(ball).y, -3, 0.1f);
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
  EXPECT_AT(ground.GetTheLatestPointByDropper({-18, 0}), -22, -3);
}

TEST_F(Moving, WhatIsCarriedStaysInFrontWhileAnotherFingerPutsThingsDown) {
  IKivoUnit& ball = Unit("ball");
  Carry(ball, kMidAir, 0);
  Put(Unit("shelf_ball"), {1, -4}, 1);
  StepFrames(2);
  EXPECT_GT(ball.RenderOrder().OrderMin, Unit("shelf_ball").RenderOrder().OrderMax);
  EXPECT_AT(FootOf(ball), kMidAir.x, kMidAir.y);
}

TEST_F(Moving, TheDragSoundEndsHoweverTheDragDoes) {
  const auto loops = [] {
    return std::ranges::count_if(Audio().AudioDict(),
                                 [](const auto& s) { return !s->IsRetired(); });
  };
  StepSeconds(3);
  const auto before = loops();
  IKivoUnit& rattle = Unit("rattle");

  Carry(rattle, kMidAir, 0);
  Carry(rattle, kMidAir + Vec2(1, 0), 1);
  StepSeconds(3);
  EXPECT_EQ(loops(), before + 1);
  Lift(0);
  Lift(1);
  StepSeconds(3);
  EXPECT_EQ(loops(), before);

  Carry(rattle, kMidAir);
  Interaction().DisposeUnit(rattle.UnitIndex());
  StepSeconds(3);
  EXPECT_EQ(loops(), before);
}

TEST_F(Moving, AnyFingerTakesAHatOffEvenFromACharacterThatIsCarried) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -4});
  IKivoUnit& crown = Unit("parlour_crown");
  Put(crown, amara.Root().Position(), 0);
  ASSERT_TRUE(amara.Headwear);

  Carry(amara, {0, -1}, 0);
  StepSeconds(1);
  const Vec2 brow = Vec2(crown.Root().Position()) + Vec2(0, 0.1f);
  Press(brow, 1);
  MoveTo(brow + Vec2(3, 0), 1);
  Lift(1);
  Lift(0);
  StepSeconds(2);
  EXPECT_FALSE(amara.Headwear);
  EXPECT_EQ(SupportOf(crown), "ground");
  EXPECT_EQ(SupportOf(amara), "ground");
}

TEST_F(Moving, WhatACharacterOrADummyDoesNotTakeFalls) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -3.2f});
  IKivoUnit& plainHat = Spawn("plain_hat", {-2, 3});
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
