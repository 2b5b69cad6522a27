/*
 * Plays rounds on the mole machine with a simulated finger and checks when the prize comes out and
 * what is left in the idle list.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/whac_a_mole.h"

#include <gtest/gtest.h>

#include "engine/draw/text/text_mesh.h"
#include "support/frames.h"
#include "support/location_test.h"

namespace kivo {
namespace {

class MoleMachine : public LocationTest {
 protected:
  MoleMachine() {
    Enter("ready_room");
    LookAt(Machine().Position().x);
  }

  static Node& Machine() { return Unit("mole_machine").Root(); }
  static bool PrizeIsOut() { return Unit("mole_door").Root().At("door/shoe").IsActive(); }

  // Starts a round, and goes from hole to hole until it has that many hits.
  void Score(int hits) {
    Tap(MiddleOf(Machine().At("btn")));
    Press(Machine().At("handle").Position());
    const Node& holes = Machine().At("rats");
    const auto& score = Machine().At<TextMesh>("num");
    for (int turn = 0; score.Text() != std::to_string(hits); ++turn) {
      // Without this check the loop would never end once the round is over and the score stands
      // still.
      ASSERT_FALSE(Machine().At("lights").IsActive()) << "the round ended at " << score.Text();
      // Each move takes six frames, so ten turns keep the handle at one hole for a second: turns 0
      // to 9 at the first, 10 to 19 at the second.
      MoveTo(Vec2(holes.Child(turn / 10 % holes.ChildCount()).Position()) - Vec2(0, 1));
    }
    Lift();
  }
};

TEST_F(MoleMachine, NineHitsWinNothingAndTenWinEvenIfTheChildLeavesEarly) {
  Score(9);
  StepSeconds(WhacAMole_CB::TOTAL_GAME_TIME);
  EXPECT_FALSE(PrizeIsOut());

  Score(10);
  EXPECT_FALSE(PrizeIsOut());
  // The reset comes in mid-round, so the prize cannot be owed to the clock running out.
  Unit("mole_machine").StateReset();
  StepFrames(2);
  EXPECT_TRUE(PrizeIsOut());
}

TEST_F(MoleMachine, EachMoleIsListedOnceAfterARound) {
  Score(1);
  StepSeconds(WhacAMole_CB::TOTAL_GAME_TIME);
  EXPECT_EQ(std::ssize(RatItem::IdleList), Machine().At("rats").ChildCount());
}

}  // namespace
}  // namespace kivo
