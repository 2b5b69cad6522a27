#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kivo {

class Camera;

// The rectangle of a canvas node, tied by anchors to the rectangle of its parent. The node's local
// position is the rectangle's pivot and stays the only record of where it is, so whatever moves
// nodes can move it. When a rectangle changes, its children follow their anchors at once.
class RectTransform : public Component {
 public:
  void Load(const Fields& fields) override;
  void OnParentChanged() override { Refit(); }

  // The anchors are fractions of the parent's rectangle, the pivot a fraction of this one. Setting
  // any of these, or the size delta, keeps the anchored position.
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor) { Reshape(anchorMin_, anchor); }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor) { Reshape(anchorMax_, anchor); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Reshape(pivot_, pivot); }
  // The size minus the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta) { Reshape(sizeDelta_, sizeDelta); }

  // The pivot's position, measured from the like point between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The rectangle in the node's own units, where the pivot is (0, 0).
  const Rect& LocalRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  // Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);
  // The box around the rectangle, in the world.
  Rect WorldBounds() const;

  // Where a screen point lies in the node's own units; nothing while the node is scaled to zero.
  std::optional<Vec2> ScreenPointToLocalPoint(Vec2 screenPoint, const Camera& camera) const;
  // Where a screen point lies in the world, at this node's depth.
  Vec3 ScreenPointToWorldPoint(Vec2 screenPoint, const Camera& camera) const;
  bool ContainsScreenPoint(Vec2 screenPoint, const Camera& camera) const;
  bool ContainsWorldPoint(Vec2 worldPoint) const;

 private:
  // A single point when the parent has no rectangle.
  Rect ParentRect() const;
  Vec2 AnchorPointIn(const Rect& parent) const;
  void Reshape(Vec2& setting, Vec2 value);
  Rect FittedRect() const;
  void Refit();

  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 sizeDelta_{};
  Rect rect_;
};

// The node's rectangle; a node that has none is given one of size zero.
RectTransform& RectOf(Node& node);

}  // namespace kivo
