#pragma once

#include "host/progress/player_data.h"
#include "host/progress/puzzle_data.h"

namespace kivo {

// The progress and the bag are two files, and some steps change one a while after the other, so
// quitting in between would lose an item for good. This puts back into the bag every item that has
// been taken, has not been used, and is not there.
void ReturnLostItems(const PuzzleData& progress, PuzzleBagData& bag);

}  // namespace kivo
