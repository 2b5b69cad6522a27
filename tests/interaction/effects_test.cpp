/*
 * Checks that effects appear at the right place and order and vanish on time. Each play call adds
 * a clone as a new root node, which the tests catch through Newest and follow by handle while
 * stepping the clock.
 */
#include "engine/animation/particle_system.h"
#include "support/location_test.h"

namespace kivo {
namespace {

class EffectsTest : public LocationTest {
 protected:
  // The scene's highest order is 400, from which the orders expected below follow.
  EffectsTest() { Enter("playroom").SetRenderOrder({1, 400}); }

  // Has to be called right after the effect is played, before anything else adds a root.
  static Handle<Node> Newest() { return Node::Roots().back().get(); }
};

TEST_F(EffectsTest, EachShowsAboveTheSceneForItsTime) {
  constexpr Vec3 kAt{2, 1, 10};
  const struct {
    Action play;
    int firstOrder;
    double seconds;
  } cases[] = {
      {[=] { Interaction().PlaySmokeEffAtPos(kAt); }, 400, 1},
      {[=] { Interaction().PlayStarEffAtPos(kAt); }, 400, 1},
      {[=] { Interaction().PlayFlareEffAtPos(kAt); }, 400, 10},
      {[=] {
         Interaction().PlayExplodeEffAtPos(kAt, Color{1, 0, 0});
       },
       400, 1},
      {[=] { Interaction().PlayWaterSplashAtPos(kAt); }, 400, 2},
      {[=] { Interaction().PlayClothesEffAtPos(kAt); }, 401, 2},
  };
  for (const auto& [play, firstOrder, seconds] : cases) {
    play();
    const Handle<Node> clone = Newest();
    SCOPED_TRACE(clone->name);
    EXPECT_EQ(clone->Position(), kAt);
    EXPECT_EQ(clone->GetInChildren<Renderer>()->SortingOrder(), firstOrder);
    // Looks 0.05 seconds before the end and again 0.05 seconds after it.
    StepSeconds(seconds - 0.05);
    EXPECT_TRUE(clone && clone->IsActiveInHierarchy());
    StepSeconds(0.1);
    EXPECT_FALSE(clone);
  }
}

TEST_F(EffectsTest, SteamFollowsTheFoodUntilItsTimeIsUpOrTheFoodIsGone) {
  IKivoUnit& kept = Unit("front_brick");
  IKivoUnit& eaten = Unit("back_brick");
  Interaction().PlayFoodSmoke(&kept);
  const Handle<Node> steam = Newest();
  Interaction().PlayFoodSmoke(&eaten);
  const Handle<Node> orphan = Newest();
  EXPECT_EQ(steam->At<ParticleSystem>().SortingOrder(), 4000);

  kept.Root().SetPosition(Vec2(3, 0));
  Interaction().DiposeUnit(eaten);
  StepSeconds(3.2);
  // Its food is gone, so this steam has vanished while the other lives on.
  EXPECT_FALSE(orphan);

  kept.Root().SetPosition(Vec2(5, 0));
  StepSeconds(2.6);
  // The steam no longer follows after 3.2 seconds, so it stays at 3 although the food moved to 5.
  // It vanishes between 5.8 and 6.2 seconds.
  EXPECT_EQ(steam->Position().x, 3);
  StepSeconds(0.4);
  EXPECT_FALSE(steam);
}

}  // namespace
}  // namespace kivo
