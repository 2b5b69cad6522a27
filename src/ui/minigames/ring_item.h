#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kivo {

class RectTransform;
struct PointerData;

// A gem or a band in the ring maker's trays; its node's name is its code. Dropped on the ring, it
// asks for its slot and grows anew in its tray. Dropped elsewhere, it slides home.
class RingItem final : public Component {
 public:
  static constexpr float TWEEN_ANIM_DURATION = 0.3f;
  static constexpr float REGENERATE_ANIM_DURATION = 0.6f;

  // Its tray must share the panel's origin and scale.
  RingItem(Node& panel, Node& ring, RectTransform& slot);
  void Awake() override;

 private:
  void Lift(Node& item, const PointerData&);
  void Follow(Node& item, const PointerData& pointer);
  void Drop(Node& item, const PointerData& pointer);
  bool IsOverRing(Vec2 screenPoint) const;

  Handle<Node> UIRoot;
  Handle<Node> Parent;
  Handle<RectTransform> TriggerValidate;
  Handle<Node> raycastTrigger;
  Vec2 dragStartUIPos{};
};

}  // namespace kivo
