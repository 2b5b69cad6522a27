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

  Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Interaction().CurScene);
  Enter("cathedral");
  EXPECT_FALSE(Sounding(kBand));
  EXPECT_FALSE(Sounding(kWater));

  Enter("hidden_room");
  EXPECT_TRUE(Sounding(kBand));
  EXPECT_TRUE(Sounding(kWater));
  TapOn("ballet_monkey");
  EXPECT_FALSE(Sounding(kBand));
}

}  // namespace
}  // namespace kivo
