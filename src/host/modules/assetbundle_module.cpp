/*
 * Boots the game's data in a fixed order: the tables, both saves, the bag mended from the puzzle
 * progress, and last the start counter.
 */
#include "host/modules/assetbundle_module.h"

#include <limits>

#include "host/native/routine_utils.h"
#include "host/progress/earned_items.h"
#include "host/progress/player_manager.h"
#include "host/progress/puzzle_manager.h"
#include "host/tables/data_manager.h"

namespace kivo {
namespace {

constexpr int kStartThatAsksForRating = 2;

}  // namespace

void AssetbundleModule::StartStep() {
  DataManager::Instance().LoadAll();
  ifAssetBundleLoaded = started_ = true;

  PlayerManager& player = PlayerManager::Instance();
  player.LoadPlayerData();
  PuzzleManager::Instance().LoadPlayerData();
  // Needs both saves in memory, and comes before Save2Local so that the mended bag is what gets
  // written.
  MendBag(PuzzleManager::Instance().puzzleData, player.playerData.Bag);

  int& starts = player.playerData.enterGameTimes;
  if (starts < std::numeric_limits<int>::max()) ++starts;
  player.Save2Local();
  // The reference sees the raised count: a stored 1 has become 2 and asks, a stored 2 has become 3
  // and does not.
  if (starts == kStartThatAsksForRating) RoutineUtils::ShowHighPraise();
}

}  // namespace kivo
