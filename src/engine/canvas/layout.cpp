/*
 * Measures a column of child rectangles, sizes the node to fit, then places the children from the
 * top down. Sizing comes before placing because a change of the node's rectangle shifts its
 * anchored children.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace kivo {

void VerticalLayout::Load(const Fields& fields) {
  spacing_ = fields["spacing"].AsFloat(spacing_);
  padding_ = fields["padding"].AsFloat(padding_);
}

void VerticalLayout::Arrange() {
  items_.clear();
  float height = 2 * padding_;
  for (const auto& child : GetNode().Children()) {
    RectTransform* item = child->Get<RectTransform>();
    if (!item || !child->IsActive() || child->IsRetired()) continue;
    // Spacing goes between items only: heights 20 and 30 with padding 10 and spacing 5 give 20 +
    // 20 + 5 + 30 = 75.
    height += item->Size().y + (items_.empty() ? 0 : spacing_);
    items_.push_back(item);
  }
  RectTransform& rect = RectOf(GetNode());
  rect.SetSize({rect.Size().x, height});

  float top = rect.LocalRect().max.y - padding_;
  for (RectTransform* item : items_) {
    const Rect own = item->LocalRect();
    const Vec2 position{rect.LocalRect().Centre().x - own.Centre().x, top - own.max.y};
    // Moving a node makes its whole subtree work out its place anew.
    Node& node = item->GetNode();
    if (Vec2(node.LocalPosition()) != position) node.SetLocalPosition(position);
    top -= own.Size().y + spacing_;
  }
}

}  // namespace kivo
