#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace kivo {

class Node;

// Sends a copy of the particles `trail` from `pos` on the effects layer, through a small loop, out
// at the screen's left edge, where the bag is. `finish` runs when the last sparks have faded.
void StartCollectFlight(const Node& trail, Node& effects, Vec2 pos, Action finish);

}  // namespace kivo
