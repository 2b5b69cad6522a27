#pragma once

#include <chrono>
#include <vector>

namespace kivo {

struct PuzzleBagData {
  // The collected items that are not yet used, in the order collected.
  std::vector<int> BagUnitIds;

  bool operator==(const PuzzleBagData&) const = default;
};

// The player's profile; as constructed, that of a new player.
struct PlayerData {
  static constexpr int SAVE_PROFILE_VERSION = 1;

  std::chrono::system_clock::time_point SaveProfileTime;
  int dayTime = 1;         // 1 day, 0 night
  int enterGameTimes = 0;  // starts of the game, this one included
  int ifFirstEnterScene = 1;
  PuzzleBagData Bag;
};

}  // namespace kivo
