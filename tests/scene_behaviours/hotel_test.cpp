/*
 * Grows and picks flowers, listens to the water and leaves with fingers still down, all in the
 * hotel with the camera on the pool. Watering is sent as an event, while picking uses simulated
 * fingers that the tests press and lift themselves. Units are counted by their table row, and
 * sounds are checked by id.
 */
#include <algorithm>

#include "engine/animation/armature.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/rows.h"
#include "interaction/decorators/behaviour_families.h"
#include "support/location_test.h"
#include "support/sounding.h"
#include "ui/hud/ui_kivo_interact.h"

namespace kivo {
namespace {

class Hotel : public LocationTest {
 protected:
  Hotel() {
    Enter("hotel");
    LookAt(Unit("pool").Root().Position().x);
  }

  static const Node& Plant(int index) {
    return Unit("flower_bed").Root().At("plants").Child(index);
  }
  static void Water(int index) {
    const Handle<Collider2D> reach = Plant(index).At<Collider2D>("reach");
    // The event carries the plant's own "reach" collider, so only the index chooses which plant
    // gets the water.
    Events().dispatch(HVGameEvent::TRY_TO_WATERING_SOIL, reach);
  }
  void StartPicking(int index, int finger = 0) {
    Press(MiddleOf(Plant(index)), finger);
    // The finger stays down at the end, so the caller decides when to lift it.
    MoveTo(MiddleOf(Plant(index)) + Vec2(0, 1.5f), finger);
  }
  static int CountOf(std::string_view name) {
    return std::ranges::count_if(Interaction().AllUnitDict, [&](const auto& entry) {
      return entry.second->ConfigId() == Row(name).id;
    });
  }
};

TEST_F(Hotel, AFlowerThatIsPickedWhileItGrowsIsPickedOnlyOnce) {
  Water(0);
  Water(0);
  StartPicking(0);
  Lift();
  ASSERT_EQ(CountOf("tulip"), 1);

  auto& flower = Plant(0).At<Armature>("db");
  // Reports the end of "hd1" by hand after the pick. Neither that nor fresh water may yield a
  // second tulip so soon.
  flower.OnComplete("hd1");
  Water(0);
  StepSeconds(1);
  StartPicking(0);
  Lift();
  EXPECT_EQ(CountOf("tulip"), 1);

  StepSeconds(3.5);
  Water(0);
  StepSeconds(1.5);
  StartPicking(0);
  EXPECT_EQ(CountOf("tulip"), 2);
}

TEST_F(Hotel, ASecondFingerPicksNothingAndLeavesTheFirstItsFlower) {
  Water(0);
  Water(1);
  StepSeconds(1.5);
  StartPicking(0);
  // Finger 0 still holds its tulip here, so the press of finger 1 must pick no sunflower.
  StartPicking(1, 1);
  Lift(1);
  EXPECT_EQ(CountOf("sunflower"), 0);

  const Vec2 aside = MiddleOf(Plant(0)) + Vec2(-4, 2);
  MoveTo(aside);
  EXPECT_NEAR(Unit("tulip").Root().Position().x, aside.x, 0.1);
  Lift();
  StartPicking(1, 1);
  EXPECT_EQ(CountOf("sunflower"), 1);
}

TEST_F(Hotel, TheWaterIsHeardNearByAndOnlyInTheHotel) {
  constexpr int kLapping = 23009, kRunning = 23010;
  Tap(MiddleOf(Unit("stopcock")));
  ASSERT_TRUE(Sounding(kRunning));
  // Full over the pool, silent twenty units away, and linear in between.
  const auto heard = [] {
    const Vec2 pool = Unit("pool").Root().Position();
    const Vec2 camera = Interaction().KivoCam->GetNode().Position();
    return 1 - std::min(glm::distance(pool, camera) / 20, 1.f);
  };
  EXPECT_NEAR(Sounding(kLapping)->Volume(), heard(), 1e-4);
  LookAt(Unit("pool").Root().Position().x - 10);
  StepFrames(2);
  EXPECT_NEAR(Sounding(kLapping)->Volume(), heard(), 1e-4);
  // Ten units aside give 1 - 10 / 20 = 0.5. The tolerance leaves room for the difference in height
  // between camera and pool.
  EXPECT_NEAR(Sounding(kLapping)->Volume(), 0.5, 0.05);

  Events().dispatch(EGameEvent::RESET_CURRENT_SCENE_STATE, Interaction().CurScene);
  Enter("attic");
  StepFrames(2);
  EXPECT_FALSE(Sounding(kRunning));
  // This sound keeps playing at volume zero outside, whereas the running water stops altogether.
  EXPECT_EQ(Sounding(kLapping)->Volume(), 0);

  Enter("hotel");
  LookAt(Unit("pool").Root().Position().x);
  StepFrames(2);
  EXPECT_TRUE(Sounding(kRunning));
  EXPECT_GT(Sounding(kLapping)->Volume(), 0);
}

TEST_F(Hotel, FingersThatAreDownOnLeavingStartNoSound) {
  constexpr int kRunning = 23010, kCreak = 23011;
  const Vec2 seat = MiddleOf(Unit("right_rocking_seat"));
  Press(MiddleOf(Unit("stopcock")), 1);
  Press(MiddleOf(Unit("duck")), 2);
  MoveTo(seat - Vec2(0, 1), 2);

  // Finger 0 taps the back button while fingers 1 and 2 are still down.
  Tap(Hud().GetNode().At("tl/btn_back").Position());
  StepSeconds(3);
  // Something did land on the seat, so the silence checked below is not just a drop that missed.
  ASSERT_FALSE(FindBehaviour<IKivoHolder>(Unit("right_rocking_seat"))->ContainedUnits().IsEmpty());
  EXPECT_FALSE(Sounding(kRunning));
  EXPECT_FALSE(Sounding(kCreak));
}

}  // namespace
}  // namespace kivo
