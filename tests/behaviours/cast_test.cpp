#include <gtest/gtest.h>

#include "host/tables/data_manager.h"
#include "interaction/views/body/role_body.h"
#include "parlour.h"

namespace kivo {
namespace {

// The game's own characters, clothes and dummies: their touch areas and drop points must agree.
class Cast : public Parlour {
 protected:
  static std::vector<std::string> ThingsIn(std::string_view folder) {
    std::vector<std::string> things;
    for (const auto& [id, asset] : DataManager::Instance().p_kivoAsset.Dict) {
      if (asset.assetPath.starts_with(folder)) things.push_back(asset.assetPath);
    }
    return things;
  }

  // Lets a unit go with the middle of its picture at a point, as a child aims.
  void Aim(IKivoUnit& unit, Vec2 at) {
    Put(unit, at + FootOf(unit) - MiddleOf(unit));
    StepSeconds(1.5);
  }

  // Offers each thing of a folder in turn, and expects it to be put on.
  void TryAllOn(IKivoUnit& wearer, std::string_view folder, Vec2 at) {
    const std::string& name = wearer.KivoUnitCfg().unitName;
    const auto things = ThingsIn(folder);
    ASSERT_FALSE(things.empty());
    for (const std::string& thing : things) {
      IKivoUnit& piece = Spawn(thing, {-5, 3.5f});
      Aim(piece, at);
      EXPECT_EQ(SupportOf(piece), name.substr(name.rfind('/') + 1)) << thing;
    }
  }

  static Vec2 TrunkOf(IKivoUnit& wearer) {
    return wearer.Root().At("bodyRoot/body").ToWorld({0, 0.25f});
  }
  static Vec2 CrownOf(IKivoUnit& wearer) {
    return wearer.Root().At("bodyRoot/head").ToWorld({0, 0.9f});
  }
};

TEST_F(Cast, ACharacterTakesEveryOutfitAndHat) {
  IKivoUnit& wearer = Welcome(2, {0, -4});
  TryAllOn(wearer, "characters/clothes/", TrunkOf(wearer));
  TryAllOn(wearer, "characters/hats/", CrownOf(wearer));
}

TEST_F(Cast, OnlyClothesAreStraightenedWhenAnotherPieceTakesTheirPlace) {
  IKivoUnit& wearer = Welcome(2, {0, -4});
  // The tilt of the first piece on the character, and after the second has replaced it.
  const auto swap = [&](std::string_view folder, Vec2 at) {
    const auto things = ThingsIn(folder);
    IKivoUnit& first = Spawn(things.at(0), {-5, 3.5f});
    Aim(first, at);
    first.Root().SetLocalRotation(first.Root().LocalRotation() + 20);
    const float worn = first.Root().Rotation();
    Aim(Spawn(things.at(1), {-5, 3.5f}), at);
    EXPECT_EQ(SupportOf(first), "ground") << folder;
    return std::pair(worn, first.Root().Rotation());
  };
  const auto [hatOn, hatOff] = swap("characters/hats/", CrownOf(wearer));
  EXPECT_NEAR(hatOff, hatOn, 0.01f);
  const auto [clothesOn, clothesOff] = swap("characters/clothes/", TrunkOf(wearer));
  EXPECT_NEAR(clothesOff, 0, 0.01f);
}

// As on a rocking chair in mid-swing: the hat is put on straight, so it stays straight on the head
// when the character is upright again.
TEST_F(Cast, AHatPutOnATiltedCharacterSitsStraightOnItsHead) {
  IKivoUnit& wearer = Welcome(2, {0, -4});
  wearer.Root().SetLocalRotation(25);
  IKivoUnit& hat = Spawn(ThingsIn("characters/hats/").at(0), {-5, 3.5f});
  Aim(hat, CrownOf(wearer));
  ASSERT_EQ(&FindBehaviour<IKivoPlacer>(hat)->PlacerHolder()->AsUnit(), &wearer.Outermost());
  EXPECT_NEAR(hat.Root().LocalRotation(), 0, 0.01f);
}

TEST_F(Cast, TheDummiesTakeEveryOutfitAndHat) {
  IKivoUnit& dummy = Spawn("dummies/dummy", {-2, -2});
  IKivoUnit& form = Spawn("dummies/dress_form", {0.5f, -2});
  IKivoUnit& stand = Spawn("dummies/hat_stand", {3, -2});
  for (IKivoUnit* wearer : {&dummy, &form})
    TryAllOn(*wearer, "characters/clothes/", TrunkOf(*wearer));
  for (IKivoUnit* wearer : {&dummy, &stand})
    TryAllOn(*wearer, "characters/hats/", CrownOf(*wearer));
}

TEST_F(Cast, ACharacterHoldsEatsAndSitsWhereAChildAims) {
  IKivoUnit& child = Welcome(1, {0, -4});
  RoleBody& body = *dynamic_cast<KivoRoleView&>(child.UnitView()).FullBody();

  IKivoUnit& rattle = Unit("rattle");
  const Node& hand = body.Arm(/*left=*/true).HandRoot();
  Aim(rattle, hand.Position());
  EXPECT_EQ(rattle.Root().Parent(), &hand);

  const Handle<IKivoUnit> bun = Spawn("bun", kMidAir);
  Put(*bun, child.Root().ToWorld({0, 1.18f}) + FootOf(*bun) - MiddleOf(*bun));
  EXPECT_TRUE(body.Head()->IsEating());

  Put(child, MiddleOf(Unit("stool")));
  EXPECT_TRUE(body.ifSeated());
}

}  // namespace
}  // namespace kivo
