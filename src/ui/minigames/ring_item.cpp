/*
 * Lets the player drag a gem or band from its tray to the ring. Awake records the tray and the
 * resting place, Lift moves the item to the panel's root, Follow keeps it at the pointer, and Drop
 * returns it to the tray in either case. The ring itself changes through the CHANGE_RING_ADDON
 * event, not here.
 */
#include "ui/minigames/ring_item.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {

RingItem::RingItem(Node& panel, Node& ring, RectTransform& slot)
    : UIRoot(panel), TriggerValidate(slot), raycastTrigger(ring) {}

void RingItem::Awake() {
  Parent = GetNode().Parent();
  dragStartUIPos = GetNode().LocalPosition();
  auto& listener = UUIEventMultListener::Get(GetNode());
  listener.OnBeginDragWithData = Bind(this, &RingItem::Lift);
  listener.OnDragWithData = Bind(this, &RingItem::Follow);
  listener.OnDragEndWithData = Bind(this, &RingItem::Drop);
}

void RingItem::Lift(Node& item, const PointerData&) { item.SetParent(UIRoot.Get()); }

void RingItem::Follow(Node& item, const PointerData& pointer) {
  // The point is in the tray's space although the item now hangs under the panel, which works
  // because both share origin and scale. Without a point the item stays where it is.
  const auto point = RectOf(*Parent).ScreenPointToLocalPoint(pointer.position, Gui().UICamera());
  if (point) item.SetLocalPosition(*point);
}

void RingItem::Drop(Node& item, const PointerData& pointer) {
  // Back in the tray first, since both ways home use positions local to it.
  item.SetParent(Parent.Get());
  Tween homecoming;
  if (IsOverRing(pointer.position)) {
    Events().dispatch(HVGameEvent::CHANGE_RING_ADDON, DKValue{item.name, TriggerValidate});
    item.SetLocalPosition(dragStartUIPos);
    item.SetLocalScale(Vec2(0));
    homecoming = TweenScale(this, item, Vec2(1), REGENERATE_ANIM_DURATION);
  } else {
    homecoming = TweenLocalPosition(this, item, Vec3(dragStartUIPos, 0), TWEEN_ANIM_DURATION);
  }
  // Keeps the item from being picked up again on its way home.
  item.At<Image>().raycastTarget = false;
  homecoming.OnComplete([this] { GetNode().At<Image>().raycastTarget = true; });
}

bool RingItem::IsOverRing(Vec2 screenPoint) const {
  // Collects everything under the point, so the dragged item cannot hide the ring beneath it.
  std::vector<Handle<Node>> raycastRes;
  EventSystem::RaycastAll(screenPoint, raycastRes);
  return std::ranges::find(raycastRes, raycastTrigger) != raycastRes.end();
}

}  // namespace kivo
