#pragma once

#include "engine/core/object.h"
#include "host/progress/bag_item.h"
#include "host/progress/player_data.h"
#include "host/util/singleton.h"

namespace kivo {

class CEvent;

// Keeps the player's profile. It follows the events for day and night and for items collected and
// used, and saves after each.
class PlayerManager : public Object, public Singleton<PlayerManager> {
 public:
  PlayerManager();

  // Takes the saved profile, or a new one.
  void LoadPlayerData();
  void Save2Local() const;
  // Stops following the events.
  void Dispose() { Retire(); }

  PlayerData playerData;

 private:
  void OnDaytimeChanged(const CEvent& e);
  void OnItemCollected(const CEvent& e);
  void OnItemUsed(const CEvent& e);
};

inline bool IsDay() { return PlayerManager::Instance().playerData.dayTime == 1; }

// Whether the bag holds the item.
bool InBag(EBagItem item);

}  // namespace kivo
