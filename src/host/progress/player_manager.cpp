/*
 * Holds the player's profile in memory and saves it after each event that changes it. The
 * constructor subscribes to the daytime, collected and used events. LoadPlayerData replaces the
 * whole profile, so a change made before it and not saved is lost.
 */
#include "host/progress/player_manager.h"

#include <algorithm>

#include "host/events/event_dispatcher.h"
#include "host/modules/analytics_module.h"
#include "host/save/save_data_handler.h"

namespace kivo {

PlayerManager::PlayerManager() {
  Events().addEventListener(EGameEvent::UPDATE_DAYTIME_STATE,
                            Bind(this, &PlayerManager::OnDaytimeChanged));
  Events().addEventListener(HVGameEvent::PUZZLE_ITEM_COLLECTED,
                            Bind(this, &PlayerManager::OnItemCollected));
  Events().addEventListener(HVGameEvent::PUZZLE_ITEM_USED, Bind(this, &PlayerManager::OnItemUsed));
}

void PlayerManager::LoadPlayerData() {
  const auto saved = PlayerSaveDataHandlerImpl::Instance().LoadDataFromFile();
  // If the file gives nothing, a default record is tried; if LoadData gives nothing, the profile
  // becomes that of a new player.
  playerData = saved.value_or(PlayerLocalData()).LoadData().value_or(PlayerData());
}

void PlayerManager::Save2Local() const {
  PlayerSaveDataHandlerImpl::Instance().SaveToFile(PlayerLocalData::CreateLocalInfo(playerData));
}

void PlayerManager::OnDaytimeChanged(const CEvent& e) {
  playerData.dayTime = e.data<int>();
  Save2Local();
}

void PlayerManager::OnItemCollected(const CEvent& e) {
  const int id = e.data<int>();
  // An id collected twice stays in the bag twice until MendBag drops the repeat at the next start.
  playerData.Bag.BagUnitIds.push_back(id);
  Analytics().FindPuzzleItem(id);
  Save2Local();
}

void PlayerManager::OnItemUsed(const CEvent& e) {
  const int id = e.data<int>();
  std::vector<int>& bag = playerData.Bag.BagUnitIds;
  // Takes out the first match only: using 12 from 11, 12, 13, 12 leaves 11, 13, 12. An id that is
  // not there leaves the bag unchanged, as erasing end() would be undefined.
  if (const auto first = std::ranges::find(bag, id); first != bag.end()) bag.erase(first);
  Analytics().SetPuzzleItem(id);
  Save2Local();
}

bool InBag(EBagItem item) {
  const std::vector<int>& bag = PlayerManager::Instance().playerData.Bag.BagUnitIds;
  return std::ranges::count(bag, static_cast<int>(item)) > 0;
}

}  // namespace kivo
