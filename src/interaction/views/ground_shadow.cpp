/*
 * Passes a draw order and visibility on to one node, looked up once by name and held through a
 * handle.
 */
#include "interaction/views/ground_shadow.h"

#include "engine/draw/renderer.h"
#include "engine/scene/node.h"

namespace kivo {

void GroundShadow::Find(const Node& root) { node_ = root.Find(NODE_NAME); }

void GroundShadow::SetSortingOrder(int order) const {
  if (Renderer* renderer = node_ ? node_->Get<Renderer>() : nullptr) {
    renderer->SetSortingOrder(order);
  }
}

void GroundShadow::Show(bool shown) const {
  // Switches the node only on a real change.
  if (node_ && node_->IsActive() != shown) node_->SetActive(shown);
}

}  // namespace kivo
