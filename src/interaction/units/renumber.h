#pragma once

#include <functional>

namespace kivo {

class Node;

// Pieces for a behaviour's own ReOrder. Each takes the last sorting order that is in use, gives out
// the orders above it and answers the last one it gave:
//
//   int last = NumberRenderers(At("back"), baseOrder + 1);
//   last = ReOrderHoldedUnits(last);
//   last = NumberRenderers(At("front"), last);
//   SaveOrder(baseOrder, last, ifSaveOrder);

// The renderers of this one node. An armature or a particle system counts as one renderer.
int NumberNode(Node& node, int last);

// Every renderer on or below `root`, active or not, depth first.
int NumberRenderers(Node& root, int last);

// The same, but `fillSlot` gives out the orders for the node `slot` and all that is below it.
int NumberRenderers(Node& root, int last, const Node* slot,
                    const std::function<int(int)>& fillSlot);

}  // namespace kivo
