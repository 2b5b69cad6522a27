#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace kivo {

class Collider2D;
class Node;
struct kivoTriggerAreaItem;

// The colliders that count as being on a holder. As default-constructed, it stands for "none".
struct TriggerShape {
  TriggerShape() = default;
  // Looks the paths of a kivoTriggerArea row up below `searchRoot`.
  TriggerShape(int triggerId, Node& searchRoot);

  // False for null.
  bool Contains(const Collider2D* collider) const;

  int TriggerShapeId = 0;
  const kivoTriggerAreaItem* TriggerAreaCfg = nullptr;
  Handle<Node> NodeSearchRoot;
  // One for each path of the row; empty where the path leads to no collider.
  std::vector<Handle<Collider2D>> TriggerColliders;
};

}  // namespace kivo
