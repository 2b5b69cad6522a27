#pragma once

#include <vector>

#include "host/progress/player_data.h"
#include "host/progress/puzzle_data.h"

namespace kivo {

// The items that have been taken and not yet used.
std::vector<int> EarnedItems(const PuzzleData& progress);

// The progress and the bag are two files, and a step changes the progress first. Quitting in
// between would lose an item for good, or leave a used one in the bag for good; a lost or damaged
// progress would leave items in the bag that its steps give a second time. So the progress is the
// record of what was taken and used, and the bag follows it: it keeps its order, loses what is
// unknown, repeated, used or not taken, and gains each earned item that it lacks.
void MendBag(const PuzzleData& progress, PuzzleBagData& bag);

}  // namespace kivo
