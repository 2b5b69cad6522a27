/*
 * Plays through several rooms with taps and stepped time to check that lights and butterflies keep
 * their state while their room is out of sight. The order of visits and taps matters, because a
 * switch stays as it was left and later steps build on it.
 */
#include <algorithm>
#include <set>

#include "scene_behaviours/common_and_outdoor/common/butterflies.h"
#include "scene_behaviours/common_and_outdoor/common/light_receiver.h"
#include "support/location_test.h"

namespace kivo {
namespace {

class Ambience : public LocationTest {
 protected:
  // The view moves to the node before the tap, and a second then passes for the tap to take
  // effect.
  void LookAndTap(const Node& node) {
    LookAt(MiddleOf(node).x);
    Tap(MiddleOf(node));
    StepSeconds(1);
  }

  // The wing animations of a swarm's butterflies that are in the air.
  static std::multiset<std::string_view> Flying(const IKivoUnit& swarm) {
    std::multiset<std::string_view> animations;
    for (const auto& butterfly : swarm.Root().At("butterfly").Children()) {
      const auto& db = butterfly->At<Armature>("db");
      if (db.GetNode().IsActive()) animations.insert(db.Animation());
    }
    return animations;
  }
};

TEST_F(Ambience, ARoomIsAsDarkAsItsSourcesSayHoweverOftenItIsEntered) {
  Enter("hotel");
  const auto& dusk = *FindBehaviour<LightCtrlReceiver_CB>(Unit("dusk"));
  const auto darkWeight = [&] {
    constexpr float kAllWeights = 13;
    // Turns the intensity back into a sum of weights: at the minimum intensity the ratio is 1 and
    // the answer 13.
    return dusk.LightIntensity() / LightCtrlReceiver_CB::MinLightIntensity * kAllWeights;
  };
  EXPECT_NEAR(darkWeight(), 0, 0.01);

  // The chandelier weighs 2 and the sun 9.
  for (const auto& [source, dark] : {std::pair{"chandelier", 2}, {"sun_and_moon", 11}}) {
    // The taps add up over the loop: 2 for the chandelier, then 2 + 9 = 11. Leaving and coming
    // back must not count them again.
    LookAndTap(Unit(source).Root());
    EXPECT_NEAR(darkWeight(), dark, 0.01) << source;
    Enter("attic");
    Enter("hotel");
    EXPECT_NEAR(darkWeight(), dark, 0.01) << source << ", on return";
  }

  // Day breaks elsewhere, while the hotel is hidden.
  Enter("lawn");
  LookAndTap(Unit("sun_and_moon").Root());
  Enter("hotel");
  EXPECT_NEAR(darkWeight(), 2, 0.01);
}

TEST_F(Ambience, ButterfliesNeverRunOutAndEachFliesInItsOwnWay) {
  Enter("cathedral");
  std::vector<Butterflies_CB*> swarms;
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    if (auto* swarm = FindBehaviour<Butterflies_CB>(unit)) swarms.push_back(swarm);
  }

  // Asked for in every frame, so also in those in which one comes to rest.
  for (int frame = 0; frame < 25 * 60; ++frame) {
    for (Butterflies_CB* swarm : swarms) swarm->StartOne();
    StepFrames();
  }
  std::multiset<std::string_view> animations;
  for (const Butterflies_CB* swarm : swarms) animations.merge(Flying(*swarm));
  // All swarms together must fly each listed animation once, with no doubles. The multiset is
  // sorted, so DBAnimList has to be in that order to match.
  EXPECT_TRUE(std::ranges::equal(animations, ButterflyItem::DBAnimList));
}

TEST_F(Ambience, ButterfliesFlyOnlyFromTheSwarmThatIsOnAndInSight) {
  Enter("lawn");
  const IKivoUnit& pot = Unit("flower_pot");
  LookAndTap(pot.Root().At("trigger"));
  Enter("cathedral");
  StepSeconds(11);

  const IKivoUnit& urn = Unit("rose_urn");
  LookAndTap(urn.Root().At("trigger"));
  StepSeconds(4.2);
  EXPECT_FALSE(Flying(urn).empty());
  // The pot is still on but its room is hidden, so it must stay empty like the others.
  for (int second = 0; second < 20; ++second) {
    StepSeconds(1);
    for (const auto& [index, unit] : Interaction().AllUnitDict) {
      if (index == urn.UnitIndex() || !FindBehaviour<Butterflies_CB>(unit)) continue;
      ASSERT_TRUE(Flying(*unit).empty()) << unit->Root().Path();
    }
  }

  LookAndTap(urn.Root().At("trigger"));
  StepSeconds(11);
  EXPECT_TRUE(Flying(urn).empty());
  Enter("lawn");
  // The pot isn't tapped again: it was left on and resumes once the lawn is in sight.
  StepSeconds(5.2);
  EXPECT_FALSE(Flying(pot).empty());
}

}  // namespace
}  // namespace kivo
