#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace kivo {

// How far the puzzles have come.
struct PuzzleData {
  // From an EPuzzleEvent to "1" (reached) or "0", in the order in which the keys were first used.
  OrderedMap<int, std::string> PuzzleValDict;
};

}  // namespace kivo
