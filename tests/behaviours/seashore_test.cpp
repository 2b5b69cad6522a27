/*
 * Plays the seashore by touch and checks what is heard and how a wheel turns. Each test enters the
 * location anew, takes its points from the units' own places and moves the view there before it
 * touches anything. Sounds are looked up by number through Sounding, whose answer serves both as a
 * yes or no and as a handle to the clip.
 */
#include <algorithm>

#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/game_config.h"
#include "support/location_test.h"
#include "support/sounding.h"

namespace kivo {
namespace {

constexpr int kStageMusic = 25006;
constexpr int kSizzle = 25007;

class Seashore : public LocationTest {
 protected:
  void Carry(std::string_view name, Vec2 to) {
    const IKivoUnit& unit = Unit(name);
    const Vec2 grip = MiddleOf(unit);
    // The finger does not end at the target itself: it travels from the grip by the target less
    // the unit's root and the drag offset.
    Drag(grip, to + grip - Vec2(unit.Root().Position() + GameConfig::COMMON_ITEM_DRAG_OFFSET));
  }
};

TEST_F(Seashore, TheBarbecueSizzlesUntilTheLastFoodIsTakenOff) {
  Enter("seashore");
  const Vec2 grill = MiddleOf(Unit("barbecue"));
  const Vec2 sand = grill - Vec2(0, 3);
  LookAt(grill.x);

  Carry("fish", grill - Vec2(0.8f, 0));
  Carry("prawn", grill + Vec2(0.8f, 0));
  // One food is still on the grill after this, so the sizzle has to outlast the first removal and
  // stop only at the second.
  Carry("fish", sand);
  EXPECT_TRUE(Sounding(kSizzle));
  Carry("prawn", sand);
  EXPECT_FALSE(Sounding(kSizzle));
}

TEST_F(Seashore, TheBandPausesWhileTheChildIsElsewhere) {
  Enter("seashore");
  const Vec2 speaker = MiddleOf(Unit("stage").Root().At("sounds"));
  LookAt(speaker.x);
  Tap(speaker);
  const Handle<const AudioClipBase> band = Sounding(kStageMusic);
  ASSERT_TRUE(band);

  // The handle taken above is kept across both changes of location, so the last check is about the
  // same clip playing on, not a new one.
  Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Interaction().CurScene);
  Enter("playroom");
  EXPECT_FALSE(band->IsPlaying());
  Enter("seashore");
  EXPECT_TRUE(band->IsPlaying());
}

TEST_F(Seashore, TheWheelTurnsWithTheFingerFromWhereItWasLeft) {
  Enter("seashore");
  const Node& wheel = Unit("wheel").Root().At("1");
  const Vec2 hub = wheel.Position();
  LookAt(hub.x);

  // Each pass drags from the right of the hub to above it, a quarter turn. The second reaches 180
  // only if the wheel adds to the angle it was left at; one that took the finger's own angle would
  // show 90 again.
  for (const float expected : {90.f, 180.f}) {
    Press(hub + Vec2(0.3f, 0));
    MoveTo(hub + Vec2(0.8f, 0));
    MoveTo(hub + Vec2(0, 2));
    Lift();
    EXPECT_NEAR(wheel.LocalRotation(), expected, 1);
  }
}

}  // namespace
}  // namespace kivo
