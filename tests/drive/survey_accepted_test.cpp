#include "drive/survey_accepted.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

// An exception takes in the nodes below it only where it says so, so that a door of an accepted
// car that stops answering is still named.
TEST(SurveyAcceptedTest, TakesInTheNodesBelowOnlyWhereItSaysSo) {
  const std::pair<std::string_view, bool> cases[] = {
      {"ready_room/games/toy_car", true},
      {"ready_room/games/toy_car/door/off", false},
      {"ready_room/games/mole_machine/rats", true},
      {"ready_room/games/mole_machine/rats/rat2", true},
      {"ready_room/games/mole_machine/rats_nest", false},
      {"hotel/toy_car", false},
  };
  for (const auto& [name, accepted] : cases) {
    EXPECT_EQ(!AcceptedBecause(name, Leniency::kSilent).empty(), accepted) << name;
  }
}

}  // namespace
}  // namespace kivo
