/*
 * Lets a monkey play in bouts and inspects the game after each, so that a failure shows up soon
 * after the play that caused it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "drive/inspection.h"
#include "drive/monkey.h"
#include "drive/vocabulary.h"

namespace kivo {
namespace {

constexpr float kBoutSeconds = 12;

Finding BagAsEarned(Stage& stage) {
  Words condition("bag as-earned");
  return Vocabulary::Instance().Check(condition, stage);
}

void LetMonkeyPlay(Words& words, Stage& stage) {
  float seconds = words.TakeNumber("the seconds");
  std::set<std::string> avoided;
  if (words.Accept("avoiding")) {
    // Needs at least one name and takes all the words that are left, so nothing can follow the
    // list.
    do {
      avoided.insert(words.Take("a node's name"));
    } while (!words.AtEnd());
  }
  const Inspector inspector;
  for (; seconds > 0 && !stage.HasQuit(); seconds -= kBoutSeconds) {
    // The last bout gets what remains: 30 seconds are played as 12, 12 and 6.
    Monkey(stage, avoided).Play(std::min(seconds, kBoutSeconds));
    // The inspection waits until the game has settled after the play.
    stage.Wait(Inspector::kSettleSeconds);
    inspector.InspectAll();
    if (const Finding bag = BagAsEarned(stage); !bag.holds) throw ScriptError(bag.seen);
  }
}

}  // namespace

void AddMonkeyStep(Vocabulary& vocabulary) { vocabulary.steps.insert({"monkey", LetMonkeyPlay}); }

}  // namespace kivo
