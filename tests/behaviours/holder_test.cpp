/*
 * Tests what holders accept, in what order things are drawn, and how units fall or return to their
 * places. The tests move units with Put, Carry and Lift or send the game's events directly, and
 * then judge by SupportOf, FootOf and the holders' own fields. Falls and rollbacks go on over
 * several frames, so time is stepped where a test wants their end, and left out where it wants to
 * break in on them.
 */
#include <gtest/gtest.h>

#include "engine/draw/renderer.h"
#include "host/tables/data_manager.h"
#include "interaction/units/kivo_interact_utils.h"
#include "parlour.h"

namespace kivo {
namespace {

using Holding = Parlour;

void RollBack(const IKivoUnit& unit) {
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, unit.UnitIndex());
}

TEST_F(Holding, APlateRefusesThePlateThatItStandsOn) {
  IKivoUnit& lower = Unit("spare_dish");
  IKivoUnit& upper = Unit("dish");
  Put(upper, FootOf(lower));
  ASSERT_EQ(SupportOf(upper), "spare_dish");

  int holdType = 0;
  // A yes here would let the two plates hold each other in a circle.
  EXPECT_FALSE(FindBehaviour<IKivoHolder>(upper)->CanPlacerPutOnThisHolder(
      *FindBehaviour<IKivoPlacer>(lower), holdType));
}

TEST_F(Holding, WhatComesOntoAPlateIsDrawnBehindTheThingsInFrontOfThatPlate) {
  Put(Unit("ball"), {-4, -4.8f});
  Put(Unit("stand_bun"), Vec2(-4.8f, -3.8f));
  ASSERT_EQ(SupportOf(Unit("stand_bun")), "spare_dish");
  // The bun's whole range must end below the start of the ball's, although the ball was put down
  // first.
  EXPECT_LT(Unit("stand_bun").RenderOrder().OrderMax, Unit("ball").RenderOrder().OrderMin);
}

TEST_F(Holding, ACharacterIsGivenItsHandItemBeforeAnythingIsStacked) {
  // Changed before the unit is generated, since the hand item is given while the unit is being
  // made.
  DataManager::Instance().p_kivoRole.Dict[1].defaultLeftHand = Row("rattle").id;
  IKivoUnit& amara = KivoInteractUtils::GenerateNewUnit(Row("people/amara"), nullptr);
  EXPECT_TRUE(FindBehaviour<KivoHolderRoleNew>(amara)->LefthandItem);
}

TEST_F(Holding, AFallOntoAShelfIsNeverLeftInMidAir) {
  IKivoUnit& ball = Unit("ball");
  IKivoUnit& rattle = Unit("rattle");
  Carry(rattle, {-4.4f, 4.5f}, 1);

  Put(ball, {-5, 4.5f});
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, Unit("shelf_ball").UnitIndex());
  StepSeconds(1);
  EXPECT_AT(FootOf(ball), -5, 2) << "another unit was picked up meanwhile";

  Put(ball, {-6, 4.5f});
  StepFrames(4);
  // After 4 frames the ball has barely begun its fall of 2.5 units. This lift starts the rattle's
  // fall, and the ball has to be on the shelf by then, as no further second is stepped for it.
  Lift(1);
  EXPECT_AT(FootOf(ball), -6, 2) << "it was overtaken";
  StepSeconds(1);
  EXPECT_AT(FootOf(rattle), -4.4f, 2);
}

TEST_F(Holding, ARollbackOntoAFullStandGoesToItsOwnPlace) {
  IKivoUnit& bun = Unit("stand_bun");
  Put(bun, {1, -4});
  for (int i = 0; i < 3; ++i) {
    IKivoUnit& other = Spawn("parlour/bun", kMidAir);
    Put(other, {5, 2.6f});
    // The first two buns fill the stand and the third is refused, so the rollback below cannot
    // count on a free place.
    EXPECT_EQ(SupportOf(other) == "stand", i < 2);
  }
  RollBack(bun);
  StepSeconds(1);
  EXPECT_EQ(SupportOf(bun), "stand");
  EXPECT_AT(bun.Root().Position(), 4.4f, 2.5f);
}

TEST_F(Holding, GrilledFoodIsRawOnceEatenAndOnlyTheNormalKindIsUsedUp) {
  // A handle tells whether its unit is still there: the bun's turns false once it is used up,
  // where a reference would dangle.
  const Handle<IKivoUnit> bun = Spawn("parlour/bun");
  const Handle<IKivoUnit> wax = Spawn("wax_bun");
  const auto colorOf = [](Handle<IKivoUnit> unit) {
    return unit->Root().At<Renderer>().GetColor();
  };
  for (const auto& food : {bun, wax}) {
    Events().dispatch(EGameEvent::FOOD_BEEN_GRILLED, food->UnitIndex());
  }
  StepSeconds(1.1);
  EXPECT_NE(colorOf(wax), Color());

  for (const auto& food : {wax, bun}) {
    Events().dispatch(EGameEvent::TRIGGER_UNIT_BEEN_EATEN,
                      DKValue{food->UnitIndex(), Handle<IBody>()});
  }
  RollBack(*wax);  // It has no holder to go back to.
  StepFrames();
  EXPECT_FALSE(bun);
  ASSERT_TRUE(wax);
  EXPECT_EQ(colorOf(wax), Color());
}

TEST_F(Holding, AUnitPickedUpOnItsWayHomeStaysWhereItIsPut) {
  IKivoUnit& bun = Unit("stand_bun");
  RollBack(bun);
  // Picking the bun up has to end its flight home, which would otherwise pull it away from kMidAir
  // during the second below.
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, bun.UnitIndex());
  bun.Root().SetPosition(kMidAir);
  StepSeconds(1);
  EXPECT_AT(bun.Root().Position(), kMidAir.x, kMidAir.y);
}

TEST_F(Holding, WhatIsCarriedToAnotherLocationCanBeTouchedThereAndAfterItsRollback) {
  KivoHolderRoleNew& amara = Welcome(1, {0, -4});
  IKivoUnit& bun = Unit("stand_bun");
  Put(bun, MiddleOf(amara.Root().At("bodyRoot/body/larm_collider")));
  ASSERT_TRUE(amara.LefthandItem);

  AbsKivoScene& parlour = *Interaction().CurScene;
  // The character leaves one scene and joins the next together with what it holds, so the bun has
  // to change dictionaries with it.
  AbsKivoScene::RemoveRoleFromScene(amara.Outermost(), parlour);
  AbsKivoScene& playroom = Enter("playroom");
  amara.AddRoleToScene(playroom);
  EXPECT_TRUE(playroom.SceneUnitDict().Contains(bun.UnitIndex()));

  RollBack(bun);
  EXPECT_FALSE(amara.LefthandItem);
  EXPECT_FALSE(playroom.SceneUnitDict().Contains(bun.UnitIndex()));
  Enter("parlour");
  StepSeconds(1);
  // The rollback took the bun home to the parlour, and this shows that it can be picked up there
  // again.
  Put(bun, {1, -4});
  EXPECT_EQ(SupportOf(bun), "ground");
}

}  // namespace
}  // namespace kivo
