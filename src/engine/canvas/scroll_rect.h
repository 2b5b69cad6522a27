#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/actor.h"

namespace kivo {

class RectTransform;

// Lets a finger slide a content rectangle about in its parent, the viewport. The content glides on
// when let go, and springs back when pulled past its ends. Others may hand it their drags by
// calling the three drag handlers; it follows the finger that began last.
class ScrollRect : public Actor, public IDragHandler {
 public:
  void Load(const Fields& fields) override;
  void LateUpdate() override;
  void OnActiveChanged(bool active) override;

  void OnBeginDrag(const PointerData& data) override;
  void OnDrag(const PointerData& data) override;
  void OnEndDrag(const PointerData& data) override;

  RectTransform& Content() const { return *content_; }

  // 0 with the content's left or bottom end in view, 1 with its right or top end; beyond these
  // while it is pulled past an end.
  Vec2 NormalizedPosition() const;
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  // Jumps there along the axes that scroll, and stops.
  void SetNormalizedPosition(Vec2 position);

  // Ends the glide, and any drag that it follows.
  void StopMovement();

  bool horizontal = false;
  bool vertical = false;
  // Raised with the normalized position after each frame in which the content moved or changed
  // size.
  Signal<Vec2> onValueChanged;

 private:
  struct Drag {
    int pointerId = 0;
    Vec2 grip{};  // From the finger to the content's position, in the viewport's units.
  };

  // The local positions of the content that leave no gap in the viewport.
  Rect Range() const;
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  Vec2 InViewport(Vec2 screenPoint) const;
  void Glide(float seconds);

  Handle<RectTransform> content_;
  std::optional<Drag> drag_;
  Vec2 velocity_{};
  Vec2 lastPosition_{};
  Rect lastRange_;
};

}  // namespace kivo
