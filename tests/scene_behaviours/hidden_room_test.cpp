/*
 * Drives the hidden room in a booted game by taps alone, then asks which sound ids are playing and
 * whether a particle system runs.
 */
#include "engine/animation/particle_system.h"
#include "host/events/event_dispatcher.h"
#include "support/location_test.h"
#include "support/sounding.h"

namespace kivo {
namespace {

constexpr int kBand = 0;
constexpr int kWater = 26003;

class HiddenRoomTest : public LocationTest {
 protected:
  void TapOn(std::string_view name) {
    // Tap turns the world point into pixels through the camera as it stands, so the camera has to
    // move first.
    LookAt(Unit(name).Root().Position().x);
    Tap(MiddleOf(Unit(name)));
  }
};

TEST_F(HiddenRoomTest, TheBandPlaysWhileAllMonkeysDanceAndNothingIsHeardOutside) {
  Enter("hidden_room");
  EXPECT_TRUE(Sounding(kWater));
  TapOn("maraca_monkey");
  TapOn("ballet_monkey");
  EXPECT_FALSE(Sounding(kBand));
  TapOn("cymbal_monkey");
  EXPECT_TRUE(Sounding(kBand));

  // The reset is sent while CurScene is still the hidden room, since Enter replaces it.
  Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Interaction().CurScene);
  Enter("cathedral");
  EXPECT_FALSE(Sounding(kBand));
  EXPECT_FALSE(Sounding(kWater));

  Enter("hidden_room");
  // The band is back without a tap, so the dance outlasts the reset, and one more tap on one
  // monkey ends it.
  EXPECT_TRUE(Sounding(kBand));
  EXPECT_TRUE(Sounding(kWater));
  TapOn("ballet_monkey");
  EXPECT_FALSE(Sounding(kBand));
}

TEST_F(HiddenRoomTest, TheMagicLampSparklesOnATapButNotOnADrag) {
  Enter("hidden_room");
  IKivoUnit& lamp = Unit("magic_lamp");
  LookAt(lamp.Root().Position().x);
  const auto& wishes = lamp.Root().At<ParticleSystem>("wishes");
  Drag(MiddleOf(lamp), MiddleOf(lamp) + Vec2(1, 0));
  StepSeconds(1);
  EXPECT_FALSE(wishes.IsPlaying());
  for (const bool playing : {true, false}) {
    Tap(MiddleOf(lamp));
    EXPECT_EQ(wishes.IsPlaying(), playing);
  }
}

}  // namespace
}  // namespace kivo
