#include <algorithm>
#include <set>

#include "scene_behaviours/common_and_outdoor/common/butterflies.h"
#include "scene_behaviours/common_and_outdoor/common/light_receiver.h"
#include "support/location_test.h"

namespace kivo {
namespace {

class Ambience : public LocationTest {
 protected:
  void LookAndTap(const Node& node) {
    LookAt(MiddleOf(node).x);
    Tap(MiddleOf(node));
    StepSeconds(1);
  }
};

TEST_F(Ambience, ARoomIsAsDarkAsItsSourcesSayHoweverOftenItIsEntered) {
  Enter("hotel");
  const auto& dusk = *FindBehaviour<LightCtrlReceiver_CB>(Unit("dusk"));
  const auto darkWeight = [&] {
    constexpr float kAllWeights = 13;
    return dusk.LightIntensity() / LightCtrlReceiver_CB::MinLightIntensity * kAllWeights;
  };
  EXPECT_NEAR(darkWeight(), 0, 0.01);

  // The chandelier weighs 2 and the sun 9.
  for (const auto& [source, dark] : {std::pair{"chandelier", 2}, {"sun_and_moon", 11}}) {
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

TEST_F(Ambience, ButterfliesKeepFlyingEachInItsOwnWayUntilTheSwarmIsSwitchedOff) {
  Enter("cathedral");
  const Node& urn = Unit("rose_urn").Root();
  // All swarms draw on each other's butterflies.
  std::vector<Handle<Armature>> butterflies;
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    if (!FindBehaviour<Butterflies_CB>(unit)) continue;
    for (const auto& one : unit->Root().At("butterfly").Children()) {
      butterflies.emplace_back(one->At<Armature>("db"));
    }
  }
  const auto flying = [&] {
    std::set<std::string_view> animations;
    for (const Handle<Armature>& butterfly : butterflies) {
      if (!butterfly->GetNode().IsActive()) continue;
      EXPECT_TRUE(animations.insert(butterfly->Animation()).second);
    }
    return animations.size();
  };

  // Asked for in every frame, so also in those in which one comes to rest.
  const std::size_t most = std::min(butterflies.size(), ButterflyItem::DBAnimList.size());
  for (int frame = 0; frame < 25 * 60; ++frame) {
    ButterflyItem::StartOne();
    StepFrames();
  }
  EXPECT_EQ(flying(), most);
  StepSeconds(11);
  EXPECT_EQ(flying(), 0u);

  LookAndTap(urn.At("trigger"));
  StepSeconds(4.2);
  EXPECT_GT(flying(), 0u);
  LookAndTap(urn.At("trigger"));
  StepSeconds(11);
  EXPECT_EQ(flying(), 0u);
}

}  // namespace
}  // namespace kivo
