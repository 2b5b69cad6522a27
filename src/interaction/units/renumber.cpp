/*
 * Numbers renderers depth first by passing the last used order through each call, so a node's own
 * renderers come below those of its children.
 */
#include "interaction/units/renumber.h"

#include "engine/draw/renderer.h"
#include "engine/scene/node.h"

namespace kivo {

int NumberNode(Node& node, int last) {
  for (const auto& component : node.Components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
      renderer->SetSortingOrder(++last);
  }
  return last;
}

int NumberRenderers(Node& root, int last) { return NumberRenderers(root, last, nullptr, {}); }

int NumberRenderers(Node& root, int last, const Node* slot,
                    const std::function<int(int)>& fillSlot) {
  if (&root == slot) return fillSlot(last);
  last = NumberNode(root, last);
  for (const auto& child : root.Children()) last = NumberRenderers(*child, last, slot, fillSlot);
  return last;
}

}  // namespace kivo
