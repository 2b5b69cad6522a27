/*
 * Resolves a trigger row's paths to colliders once, on construction, so that Contains only has to
 * compare.
 */
#include "interaction/units/trigger_shape.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/tables/data_manager.h"

namespace kivo {

TriggerShape::TriggerShape(int triggerId, Node& searchRoot)
    : TriggerShapeId(triggerId),
      TriggerAreaCfg(DataManager::Instance().GetKivoTriggerAreaItemByID(triggerId)),
      NodeSearchRoot(searchRoot) {
  // An id without a row leaves the list empty, so Contains then answers false for every collider.
  if (!TriggerAreaCfg) return;
  for (const std::string& path : TriggerAreaCfg->polygonAreas) {
    const Node* node = searchRoot.Find(path);
    TriggerColliders.emplace_back(node ? node->Get<Collider2D>() : nullptr);
  }
}

bool TriggerShape::Contains(const Collider2D* collider) const {
  // Without the null test, a path that led to no collider could match a null argument.
  return collider &&
         std::ranges::any_of(TriggerColliders, [=](const auto& own) { return own == collider; });
}

}  // namespace kivo
