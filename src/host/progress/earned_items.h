#pragma once

#include <vector>

#include "host/progress/player_data.h"
#include "host/progress/puzzle_data.h"

namespace kivo {

// The items that have been taken and not yet used.
std::vector<int> EarnedItems(const PuzzleData& progress);

// The progress and the bag are two files, and a step changes the progress first. Quitting in
// between would lose an item for good, or leave a used one in the bag for good. This puts back
// every earned item that is not there, and takes out every used one.
void MendBag(const PuzzleData& progress, PuzzleBagData& bag);

}  // namespace kivo
