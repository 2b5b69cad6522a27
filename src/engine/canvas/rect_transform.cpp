/*
 * Works out a node's rectangle from its parent's rectangle, the anchors, the pivot and the size
 * delta, and caches it in rect_. Changed settings pass through Reshape, which holds the anchored
 * position still and calls Refit. Refit then carries the change down the tree, moving and
 * refitting the children that have rectangles. The point tests read the cached rectangle through
 * the node's transform.
 */
#include "engine/canvas/rect_transform.h"

#include <utility>

#include "engine/draw/camera.h"
#include "engine/scene/node.h"

namespace kivo {

void RectTransform::Load(const Fields& fields) {
  const bool stretch = fields["stretch"].AsBool(false);
  const Vec2 anchor = fields["anchor"].AsVec2(Vec2(0.5f));
  anchorMin_ = fields["anchorMin"].AsVec2(stretch ? Vec2(0) : anchor);
  anchorMax_ = fields["anchorMax"].AsVec2(stretch ? Vec2(1) : anchor);
  pivot_ = fields["pivot"].AsVec2(pivot_);
  sizeDelta_ = fields["size"].AsVec2(sizeDelta_);
  // The anchors and pivot must be read first, as they decide the point that this position is
  // measured from.
  SetAnchoredPosition(fields["position"].AsVec2(Vec2(GetNode().LocalPosition())));
  rect_ = FittedRect();  // Not Refit: the children are yet to load, and then place themselves.
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(GetNode().LocalPosition()) - AnchorPointIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode().SetLocalPosition(AnchorPointIn(ParentRect()) + position);
}

void RectTransform::SetSize(Vec2 size) {
  // In a parent 200 wide with anchors 0 and 1, a width of 150 needs a delta of 150 - 200 = -50.
  SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::WorldBounds() const { return GetNode().LocalToWorld() * rect_; }

std::optional<Vec2> RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint,
                                                           const Camera& camera) const {
  // A flattened node has no reverse map, so no local point could answer to the screen point.
  if (!GetNode().LocalToWorld().IsInvertible()) return {};
  return GetNode().ToLocal(camera.ScreenToWorldPoint(screenPoint));
}

Vec3 RectTransform::ScreenPointToWorldPoint(Vec2 screenPoint, const Camera& camera) const {
  return {Vec2(camera.ScreenToWorldPoint(screenPoint)), GetNode().Position().z};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera& camera) const {
  return ContainsWorldPoint(camera.ScreenToWorldPoint(screenPoint));
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
  return GetNode().LocalToWorld().IsInvertible() && rect_.Contains(GetNode().ToLocal(worldPoint));
}

Rect RectTransform::ParentRect() const {
  const Node* parent = GetNode().Parent();
  const RectTransform* outer = parent ? parent->Get<RectTransform>() : nullptr;
  // The empty rectangle puts the anchor point at (0, 0), so the anchored position then equals the
  // local position.
  return outer ? outer->rect_ : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
  // Anchors 0.2 and 0.6 with pivot 0.5 give the fraction 0.4; in a parent from -50 to 50 that is
  // -10.
  return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Reshape(Vec2& setting, Vec2 value) {
  if (setting == value) return;
  // Read before the setting changes, because the anchor point depends on the anchors and the
  // pivot.
  const Vec2 anchored = AnchoredPosition();
  setting = value;
  SetAnchoredPosition(anchored);
  Refit();
}

Rect RectTransform::FittedRect() const {
  const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // A width of 100 with pivot 0.25 runs from -25 to 75, which keeps the pivot at 0.
  return {-pivot_ * size, (1.f - pivot_) * size};
}

void RectTransform::Refit() {
  const Rect before = std::exchange(rect_, FittedRect());
  // An unchanged rectangle leaves the children's anchor points where they were, so the walk down
  // ends here.
  if (before == rect_) return;
  for (const auto& child : GetNode().Children()) {
    if (RectTransform* inner = child->Get<RectTransform>()) {
      // The child moves by as much as its anchor point did, which preserves its offset. When a
      // centred parent grows from 100 to 200 wide, a child anchored to its right edge moves from
      // 50 to 100.
      const Vec2 shift = inner->AnchorPointIn(rect_) - inner->AnchorPointIn(before);
      child->SetLocalPosition(Vec2(child->LocalPosition()) + shift);
      inner->Refit();
    }
  }
}

RectTransform& RectOf(Node& node) {
  RectTransform* rect = node.Get<RectTransform>();
  return rect ? *rect : node.Add<RectTransform>();
}

}  // namespace kivo
