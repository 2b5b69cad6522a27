/*
 * Tests the lawn's camera, prints, balloons, rocking chair and mixer. Most tests begin with a shot
 * from the camera or a tap on a balloon and then step an exact number of frames, because the
 * outcome depends on timing. Others skip the fingers and call a holder or dispatch an event
 * directly.
 */
#include <gtest/gtest.h>

#include "behaviours/holders/lawn/fruit_mixer.h"
#include "behaviours/holders/lawn/photograph.h"
#include "behaviours/move/draggers/pourers.h"
#include "engine/draw/sprite_renderer.h"
#include "host/tables/rows.h"
#include "support/frames.h"
#include "support/location_test.h"

namespace kivo {
namespace {

class Lawn : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    Enter("lawn");
    LookAt(Unit("camera").Root().Position().x);
  }

  static UnitDict& Prints() { return FindBehaviour<IKivoHolder>(Unit("camera"))->ContainedUnits(); }

  // Taps the shutter, and answers the newest print in the slot.
  IKivoUnit& Shoot() {
    Tap(Unit("photographer").Root().At("face").Position() + Vec3(0, 0.6f, 0));
    // With a full slot no print is added, and the answer is then one from an earlier shot.
    return *Prints().Values().back();
  }
};

TEST_F(Lawn, TheCameraRestsWhileItsSlotIsFull) {
  constexpr int kFull = KivoHolderPhotograph::kMostPrints;
  // The loop runs to kFull inclusive, one shot more than the slot takes.
  for (int shot = 0; shot <= kFull; ++shot) Shoot();
  EXPECT_EQ(Prints().Count(), kFull);

  StepSeconds(1.1);
  const Vec2 slot = MiddleOf(*Prints().Values().front());
  // Pulling the oldest print two units down takes it out of the slot's units, which makes room for
  // exactly one more shot.
  Drag(slot, slot + Vec2(0, -2));
  EXPECT_EQ(Prints().Count(), kFull - 1);
  Shoot();
  EXPECT_EQ(Prints().Count(), kFull);
}

TEST_F(Lawn, TheChairAndThePosingSpotAreHoldersThatAreReplacedOnce) {
  for (const char* seat : {"rocking_chair", "arch"}) {
    EXPECT_EQ(FindBehaviour<IKivoHolder>(Unit(seat))->HolderType(), EHolderType::ReplaceHolder);
  }
}

TEST_F(Lawn, TheNewestPrintIsDrawnInFrontOfTheOlderOnes) {
  IKivoUnit& older = Shoot();
  IKivoUnit& newer = Shoot();
  // Comparing the lowest order of one with the highest of the other shows that no part of the two
  // prints interleaves.
  EXPECT_GT(newer.RenderOrder().OrderMin, older.RenderOrder().OrderMax);
}

// It bursts in the frame of the tap; a second, and a frame, then another second, and a frame.
TEST_F(Lawn, ABalloonBurstsAtOnceAndGrowsBackUntintedTwoSecondsAndTwoFramesLater) {
  Node& balloon = Unit("balloons").Root().At("balloons").Child(0);
  auto& skin = balloon.At<SpriteRenderer>();
  LookAt(balloon.Position().x);
  // The tint is set first so that the check for the default colour at the end has something to
  // undo.
  skin.SetColor({1, 0, 0, 0.5f});
  Tap(MiddleOf(balloon));
  EXPECT_FALSE(skin.IsEnabled());
  // The wait is 60 + 1 + 60 + 1 = 122 frames, so the balloon is still hidden after 121 and shows
  // on the next.
  StepFrames(121);
  EXPECT_FALSE(skin.IsEnabled());
  StepFrames();
  EXPECT_TRUE(skin.IsEnabled());
  // On its first visible frame it has no size yet, as it grows from nothing.
  EXPECT_EQ(balloon.LocalScale(), Vec2(0));
  EXPECT_EQ(skin.GetColor(), Color{});
}

TEST_F(Lawn, ABalloonThatGrowsBackAfterTheLawnIsLeftPuffsNoSmokeInThePlaceShown) {
  Node& balloon = Unit("balloons").Root().At("balloons").Child(0);
  LookAt(balloon.Position().x);
  Tap(MiddleOf(balloon));
  Enter("hotel");
  // 2.1 seconds are 126 frames, past the 122 that the balloon needs to come back.
  StepSeconds(2.1);
  for (const auto& root : Node::Roots()) EXPECT_NE(root->name, "smoke_eff");
}

TEST_F(Lawn, APictureIsFreedWithItsPrint) {
  const auto pictureOf = [](IKivoUnit& print) -> std::weak_ptr<Texture> {
    // A weak pointer lets the test watch the texture without keeping it alive itself.
    return print.Root().At<SpriteRenderer>("photo").GetSprite()->GetTexture();
  };
  const auto kept = pictureOf(Shoot());
  IKivoUnit& print = Shoot();
  const auto gone = pictureOf(print);

  Interaction().DiposeUnit(print);
  StepSeconds(0.1);
  EXPECT_TRUE(gone.expired());
  EXPECT_FALSE(kept.expired());
}

TEST_F(Lawn, APrintSnatchedOnItsWayOutStaysWhereItIsPut) {
  IKivoUnit& print = Shoot();
  const Vec2 slot = MiddleOf(print);
  // The grab is straight below the middle, so the print's x should end exactly two units from the
  // slot.
  Drag(slot - Vec2(0, 0.5f), slot + Vec2(2, -4));
  StepSeconds(2);
  EXPECT_NEAR(print.Root().Position().x, slot.x + 2, 0.1f);
}

TEST_F(Lawn, TheShelfPinsAPrintIntoItsNearestRow) {
  IKivoUnit& print = Shoot();
  auto& shelf = *FindBehaviour<KivoHolderDecorator>(Unit("photo_shelf"));
  const Vec3 corner = shelf.Root().At("areas/lower/min").Position();
  // Left of and below the row's minimum corner, the nearest point of the row is that corner
  // itself.
  print.Root().SetPosition(corner - Vec3(1, 1, 0));
  shelf.SetPlacerOnHolder({}, *FindBehaviour<KivoPlacerDecoratorBase>(print), kPolygonHold, true);
  EXPECT_LT(glm::distance(Vec2(print.Root().Position()), Vec2(corner)), 0.01f);
}

TEST_F(Lawn, WhoeverIsPushedOffTheRockingChairStandsUprightAndTheNewcomerSitsUpright) {
  auto& chair = *FindBehaviour<KivoHolderDecorator>(Unit("rocking_chair"));
  StepSeconds(1);
  // Unless the chair has really tilted its sitter by now, the upright check further down would
  // prove nothing.
  ASSERT_GT(std::abs(Unit("otto").Root().Rotation()), 1);

  Drag(MiddleOf(Unit("amara")), Vec2(chair.Root().Position()) + Vec2(0, 1.5f));
  StepSeconds(1);
  ASSERT_TRUE(chair.ContainedUnits().Contains(Unit("amara").UnitIndex()));
  EXPECT_NEAR(Unit("otto").Root().Rotation(), 0, 0.01f);
  // And whoever takes its place is upright on the chair, although that was in mid-swing.
  EXPECT_NEAR(Unit("ukulele").Root().LocalRotation(), 0, 0.01f);
}

TEST_F(Lawn, TheMixerTakesOneFruitAtATimeAndFillsOnlyAJugThatItHolds) {
  const auto& mixer = *FindBehaviour<KivoHolderFruitMixer>(Unit("mixer"));
  const auto& jug = *FindBehaviour<KivoDraggerMixerCup>(Unit("jug"));
  const auto add = [this](std::initializer_list<const char*> things) {
    for (const char* thing : things) {
      Events().dispatch(HVGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER, Row(thing).id);
    }
    StepSeconds(0.1);
  };

  // All three arrive before the next frame. The pie is not taken, the grapes are, and the banana
  // comes too late.
  add({"lawn/party/pie", "lawn/juice/grapes", "lawn/juice/banana"});
  EXPECT_EQ(mixer.CurFruitIngredient(), Row("lawn/juice/grapes").id);
  EXPECT_EQ(jug.CurFruitId(), Row("lawn/juice/grapes").id);

  // Once the jug is reported as being dragged, the mixer takes the banana but the jug keeps its
  // grapes.
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, jug.UnitIndex());
  add({"lawn/juice/banana"});
  EXPECT_EQ(mixer.CurFruitIngredient(), Row("lawn/juice/banana").id);
  EXPECT_EQ(jug.CurFruitId(), Row("lawn/juice/grapes").id);
}

}  // namespace
}  // namespace kivo
