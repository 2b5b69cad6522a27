/*
 * Turns the touches of each finger into press, click and drag events for canvas nodes. Begin picks
 * the topmost graphic hit and, from there upwards, the nearest nodes that handle presses and
 * drags; these stay the finger's targets until it lifts. Continue starts and feeds a drag, and End
 * closes whatever is still open. Handlers may destroy nodes at any step, so the targets are kept
 * as handles and checked before each delivery.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// The nearest node at or above `node` with an enabled component that is a Handler.
template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

template <class Handler>
void CallAll(Node& node, void (Handler::*method)(const PointerData&), const PointerData& data) {
  // By index: a handler may add a component.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsEnabled()) Guarded([&] { (handler->*method)(data); });
  }
}

void DeliverIfLive(const Handle<Node>& node, PointerEvent event, const PointerData& data) {
  if (node.IsLive()) EventSystem::Deliver(*node, event, data);
}

}  // namespace

EventSystem& EventSystem::Instance() { return Immortal<EventSystem>(); }

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<Handle<Node>>& results) {
  std::vector<Graphic*> hit;
  for (Graphic* graphic : Graphic::All()) {
    if (graphic->IsHitAt(screenPoint)) hit.push_back(graphic);
  }
  // Sorting topmost first matches what Raycast finds in a single pass without a list.
  std::ranges::stable_sort(hit, [](Graphic* a, Graphic* b) { return a->IsAbove(*b); });
  results.clear();
  for (Graphic* graphic : hit) results.emplace_back(graphic->GetNode());
}

Node* EventSystem::Raycast(Vec2 screenPoint) {
  const Graphic* top = nullptr;
  for (const Graphic* graphic : Graphic::All()) {
    if (graphic->IsHitAt(screenPoint) && (!top || graphic->IsAbove(*top))) top = graphic;
  }
  return top ? &top->GetNode() : nullptr;
}

void EventSystem::Deliver(Node& node, PointerEvent event, const PointerData& data) {
  switch (event) {
    case PointerEvent::Down:
      return CallAll(node, &IPressHandler::OnPointerDown, data);
    case PointerEvent::Up:
      return CallAll(node, &IPressHandler::OnPointerUp, data);
    case PointerEvent::Click:
      return CallAll(node, &IPressHandler::OnPointerClick, data);
    case PointerEvent::BeginDrag:
      return CallAll(node, &IDragHandler::OnBeginDrag, data);
    case PointerEvent::Drag:
      return CallAll(node, &IDragHandler::OnDrag, data);
    case PointerEvent::EndDrag:
      return CallAll(node, &IDragHandler::OnEndDrag, data);
  }
}

bool EventSystem::Begin(int finger, Vec2 position) {
  Node* target = Raycast(position);
  if (!target) return false;
  // The two targets can differ, as with a button inside a scrolling list. Either may be null; the
  // finger still counts as being on the canvas.
  Pointer& pointer = pointers_[finger] = {.data = {finger, position, {}, position, target},
                                          .pressed = NearestWith<IPressHandler>(target),
                                          .dragged = NearestWith<IDragHandler>(target)};
  DeliverIfLive(pointer.pressed, PointerEvent::Down, pointer.data);
  return true;
}

void EventSystem::Continue(int finger, Vec2 position) {
  Pointer& pointer = pointers_.at(finger);
  PointerData& data = pointer.data;
  if (position == data.position) return;
  // The exchange stores the new position and yields the old one, so the delta is the way since the
  // last move.
  data.delta = position - std::exchange(data.position, position);
  data.currentTarget = Raycast(position);
  if (!pointer.dragging && pointer.dragged &&
      glm::distance(position, data.pressPosition) > kDragThreshold) {
    BeginDrag(pointer);
  }
  if (pointer.dragging) DeliverIfLive(pointer.dragged, PointerEvent::Drag, data);
}

void EventSystem::End(int finger, Vec2 position, bool cancelled) {
  // Takes in the last movement first; it may begin a drag, which can cost the pressed node its
  // click.
  Continue(finger, position);
  // Taken out of the map before any handler runs, so the finger no longer counts as dragging when
  // they are called.
  Pointer pointer = std::move(pointers_.extract(finger).mapped());
  pointer.data.delta = {};
  pointer.data.currentTarget = Raycast(position);
  // A click needs the release to lead to the same press handler, though not to the same graphic:
  // pressing a button's label and letting go on its background counts. Two nulls match as well,
  // but then nothing is delivered.
  const bool clicked =
      !cancelled && pointer.pressed == NearestWith<IPressHandler>(pointer.data.currentTarget.Get());
  DeliverIfLive(pointer.pressed, PointerEvent::Up, pointer.data);
  if (clicked) DeliverIfLive(pointer.pressed, PointerEvent::Click, pointer.data);
  if (pointer.dragging) DeliverIfLive(pointer.dragged, PointerEvent::EndDrag, pointer.data);
}

void EventSystem::BeginDrag(Pointer& pointer) {
  // One finger to an element, so that its handlers see beginnings and ends strictly in turn.
  if (!pointer.dragged->IsActiveInHierarchy() || IsBeingDragged(*pointer.dragged)) {
    pointer.dragged = nullptr;
    return;
  }
  pointer.dragging = true;
  // Covers the whole slip, so the element catches up with the finger: pressed at x 100, moved to
  // 110 and then to 118, it gets 18 and not 8. The Drag that Continue sends next carries the same
  // delta.
  pointer.data.delta = pointer.data.position - pointer.data.pressPosition;
  // A button on a list lets go when the list starts to scroll.
  if (pointer.pressed != pointer.dragged) {
    // Emptying the handle keeps End from sending a second Up or a click. A node that handles both
    // presses and drags keeps its press.
    DeliverIfLive(std::exchange(pointer.pressed, nullptr), PointerEvent::Up, pointer.data);
  }
  DeliverIfLive(pointer.dragged, PointerEvent::BeginDrag, pointer.data);
}

bool EventSystem::IsBeingDragged(const Node& node) const {
  return std::ranges::any_of(pointers_, [&](const auto& entry) {
    return entry.second.dragging && entry.second.dragged == &node;
  });
}

}  // namespace kivo
