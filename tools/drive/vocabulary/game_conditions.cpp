/*
 * Conditions on the state of the game rather than on single nodes: the location, the camera, the
 * puzzle steps, the bag and the time of day. Each one reads the game's managers and returns what
 * it saw along with the verdict. A misspelt name throws instead of counting as false, so that a
 * wait fails at once rather than running on.
 */
#include <fmt/format.h>

#include <algorithm>

#include "drive/scrolling.h"
#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/scene/node.h"
#include "host/progress/earned_items.h"
#include "host/progress/player_manager.h"
#include "host/progress/puzzle_manager.h"
#include "host/tables/rows.h"
#include "interaction/kinds/enum_names.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {
namespace {

constexpr float kCameraGivePixels = 5;
// The last step that "puzzle all" looks at; steps with higher numbers are not covered.
constexpr EPuzzleEvent kLastPuzzleStep = EPuzzleEvent::FOUND_GRID_TIP;

template <class Enum>
Enum TakeEnum(Words& words, std::string_view what) {
  const std::string name = words.Take(what);
  const auto value = EnumByName<Enum, 64>(name);
  if (!value) throw ScriptError(fmt::format("\"{}\" is not the name of {}", name, what));
  return *value;
}

Finding InScene(Words& words, Stage&) {
  const std::string name = words.Take("the location");
  // Looked up before the shown location is, so an unknown name fails the script even while nothing
  // is shown.
  const kivoSceneItem& wanted = LocationNamed(name);
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  if (!scene || !scene->KivoScene().IsActiveInHierarchy()) return {false, "no location is shown"};
  return {scene->SceneId() == wanted.id, "the location is " + scene->KivoSceneCfg().sceneName};
}

Finding CameraAt(Words& words, Stage&) {
  // Throws where "scene" would merely be false, because without a location there is no camera
  // position to compare.
  if (!Interaction().CurScene) throw MissingTarget("no location is shown");
  // Both ends and the position are turned into pixels here, so scripts give the camera's x and its
  // tolerance in pixels.
  const Vec2 ends = RestingRange() * kPixelsPerUnit;
  const float x = CameraX() * kPixelsPerUnit;
  Finding finding{IsCameraAtRest(),
                  fmt::format("it {} at {:.0f}, between the ends {:.0f} and {:.0f}",
                              IsCameraAtRest() ? "rests" : "moves", x, ends.x, ends.y)};
  if (words.Accept("rests")) return finding;

  const float wanted = words.Accept("left-end")    ? ends.x
                       : words.Accept("right-end") ? ends.y
                                                   : words.TakeNumber("the camera's x");
  // The camera must be at rest as well as near: with the default give, 300 accepts 295 to 305. The
  // &= evaluates its right side even when the camera moves, so the words of "give" are always read
  // and none are left over at the end of the line.
  finding.holds &= std::abs(x - wanted) <= words.Option("give", kCameraGivePixels);
  return finding;
}

// Asking PuzzleManager itself would enter the key.
bool IsDone(int key) {
  return PuzzleManager::Instance().puzzleData.PuzzleValDict.Get(key) == PuzzleManager::VAL_TRUE;
}

Finding AllPuzzles() {
  // Keys count from 1 and the last one is included. The message names the first step that is not
  // done.
  for (int key = 1; key <= static_cast<int>(kLastPuzzleStep); ++key) {
    if (!IsDone(key)) return {false, fmt::format("step {} is not done", key)};
  }
  return {true, "all are done"};
}

Finding Puzzle(Words& words, Stage&) {
  if (words.Accept("all")) return AllPuzzles();
  const bool done = IsDone(static_cast<int>(TakeEnum<EPuzzleEvent>(words, "a puzzle step")));
  return {done, done ? "it is done" : "it is not done"};
}

Finding Bag(Words& words, Stage&) {
  const std::vector<int>& items = PlayerManager::Instance().playerData.Bag.BagUnitIds;
  const std::string seen = fmt::format("the bag holds [{}]", fmt::join(items, ", "));
  if (words.Accept("as-earned")) {
    const std::vector<int> earned = EarnedItems(PuzzleManager::Instance().puzzleData);
    // Order does not matter but number does: [3, 5] matches [5, 3], while [3, 3] does not match
    // [3].
    return {std::ranges::is_permutation(items, earned),
            fmt::format("{}, and [{}] is earned", seen, fmt::join(earned, ", "))};
  }
  // Only when "empty" is absent is the next word read as an item's name.
  return {words.Accept("empty") ? items.empty() : InBag(TakeEnum<EBagItem>(words, "a bag item")),
          seen};
}

Finding Day(Words&, Stage&) { return {IsDay(), IsDay() ? "it is day" : "it is night"}; }

}  // namespace

void AddGameConditions(Vocabulary& vocabulary) {
  vocabulary.conditions.insert(
      {{"scene", InScene}, {"camera", CameraAt}, {"puzzle", Puzzle}, {"bag", Bag}, {"day", Day}});
}

}  // namespace kivo
