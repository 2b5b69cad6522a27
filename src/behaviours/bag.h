#pragma once

#include <span>

#include "engine/core/delegate.h"
#include "engine/physics/ray.h"
#include "host/progress/bag_item.h"
#include "host/progress/puzzle_event.h"

namespace kivo {

class Node;

// Flies a trail from a world position into the bag, and runs `arrived` at its end.
void FlyToBag(Vec3 from, Action arrived);

// Hides the item's node and flies it into the bag. Only on arrival is `taken` marked as done and
// the item added. Does nothing if it is hidden already, as for the second of two fingers on it.
void CollectIntoBag(Node& node, EPuzzleEvent taken, EBagItem item);

// Shows a hidden item's node with a flare, unless the item was taken before.
void RevealUnlessTaken(Node& node, EPuzzleEvent taken);

// Announces on the bus that a bag item has brought a puzzle a step on, which records the step.
void ReportPuzzleDone(EPuzzleEvent step);

// Whether the hits under a dropped bag item include `target`.
bool DroppedOn(std::span<const RaycastHit2D> hits, const Handle<Collider2D>& target);

}  // namespace kivo
