/*
 * Turns pointer events on a node into calls of its handlers, and hands them on to nodes lying
 * underneath. A listener first runs its own handler, then casts again at the pointer's position to
 * find what is below, and delivers the same event there through PassOn. Presses stop at the first
 * fitting listener; drags go to each element within the depth. A flag shared by both kinds of
 * listener keeps a passed event from being passed again.
 */
#include "ui/widgets/pointer_listeners.h"

#include <algorithm>

#include "engine/canvas/event_system.h"
#include "engine/scene/node.h"
#include "host/audio/audio_module.h"

namespace kivo {
namespace {

// The elements under the pointer, topmost first, but for the one that it is on. A negative depth
// gives all of them, any other at most depth - 1.
std::vector<Handle<Node>> ElementsBelow(const PointerData& data, int depth) {
  std::vector<Handle<Node>> below;
  if (depth == 1) return below;
  EventSystem::RaycastAll(data.position, below);
  std::erase(below, data.currentTarget);
  // With a depth of 3 and A, B and C below the current element, A and B remain.
  if (depth > 0 && std::ssize(below) >= depth) below.resize(depth - 1);
  return below;
}

// An event is passed on once only: else two listeners could hand it to each other for ever.
void PassOn(const Node& from, Node& to, PointerEvent event, const PointerData& data) {
  // Static, so it holds across all listeners while Deliver runs: the receiver's handlers are
  // called, but its own attempt to pass the event on ends here.
  static bool passing = false;
  if (passing || &to == &from) return;
  passing = true;
  // Guarded, so that a fault in a receiver cannot leave the flag set, which would stop all passing
  // from then on.
  Guarded([&] { EventSystem::Deliver(to, event, data); });
  passing = false;
}

}  // namespace

UUIEventMultListener& UUIEventMultListener::Get(Node& go, int num, bool ifPlayCommonAudio) {
  // The arguments count only for a new listener; here they are ignored.
  if (auto* existing = go.Get<UUIEventMultListener>()) return *existing;
  auto& listener = go.Add<UUIEventMultListener>();
  listener.layerNum = num;
  listener.ifPlayCommonAudio = ifPlayCommonAudio;
  return listener;
}

UUIEventMultListener& UUIEventMultListener::Get(Node& go, std::vector<std::string> names) {
  if (auto* existing = go.Get<UUIEventMultListener>()) return *existing;
  // The depth of -1 searches everything under the pointer, leaving the choice to the names.
  auto& listener = Get(go, -1);
  listener.layerNames = std::move(names);
  return listener;
}

void UUIEventMultListener::OnPointerClick(const PointerData& data) {
  // Passing down depends on a handler being set: an element without one swallows the click, and
  // the listeners below hear nothing of it.
  if (OnClick) {
    OnClick(GetNode());
    PassDown(PointerEvent::Click, data);
    if (ifPlayCommonAudio) PlaySound(kUiClickSound);
  }
  if (OnClickRetData) {
    OnClickRetData(GetNode(), data);
    PassDown(PointerEvent::Click, data);
  }
}

void UUIEventMultListener::OnPointerDown(const PointerData& data) {
  if (OnDown) {
    OnDown(GetNode());
    PassDown(PointerEvent::Down, data);
  }
  if (OnDownWithData) {
    OnDownWithData(GetNode(), data);
    PassDown(PointerEvent::Down, data);
  }
}

void UUIEventMultListener::OnPointerUp(const PointerData& data) {
  if (!OnUp) return;
  OnUp(GetNode());
  PassDown(PointerEvent::Up, data);
}

// Drags reach only this node's own handlers, first the plain one and then the one with data.
// Passing them down is the work of UUDragEventMultListener.
void UUIEventMultListener::OnBeginDrag(const PointerData& data) {
  OnDragBegin(GetNode());
  OnBeginDragWithData(GetNode(), data);
}

void UUIEventMultListener::OnDrag(const PointerData& data) {
  OnDragging(GetNode());
  OnDragWithData(GetNode(), data);
}

void UUIEventMultListener::OnEndDrag(const PointerData& data) {
  OnDragEnd(GetNode());
  OnDragEndWithData(GetNode(), data);
}

void UUIEventMultListener::PassDown(PointerEvent event, const PointerData& data) const {
  for (const Handle<Node>& element : ElementsBelow(data, layerNum)) {
    // An empty list of names lets any element through. Elements without a listener are skipped, so
    // a plain picture in between does not stop the press, though it does use up one step of the
    // depth.
    const bool wanted = layerNames.empty() || std::ranges::count(layerNames, element->name) > 0;
    if (wanted && element != &GetNode() && element->Get<UUIEventMultListener>()) {
      PassOn(GetNode(), *element, event, data);
      return;
    }
  }
}

UUDragEventMultListener& UUDragEventMultListener::Get(Node& go, int num) {
  if (auto* existing = go.Get<UUDragEventMultListener>()) return *existing;
  auto& listener = go.Add<UUDragEventMultListener>();
  listener.layerNum = num;
  return listener;
}

void UUDragEventMultListener::OnBeginDrag(const PointerData& data) {
  Raise(OnBeginDragWithData, PointerEvent::BeginDrag, data);
}

void UUDragEventMultListener::OnDrag(const PointerData& data) {
  Raise(OnDragWithData, PointerEvent::Drag, data);
}

void UUDragEventMultListener::OnEndDrag(const PointerData& data) {
  Raise(OnEndDragWithData, PointerEvent::EndDrag, data);
}

// The common path of the three drag events. Without an action nothing is passed on either. Unlike
// PassDown it does not stop at the first element, nor ask for a listener on it.
void UUDragEventMultListener::Raise(const UUIEventMultListener::HandlerWithData& action,
                                    PointerEvent event, const PointerData& data) const {
  if (!action) return;
  action(GetNode(), data);
  for (const Handle<Node>& element : ElementsBelow(data, layerNum)) {
    PassOn(GetNode(), *element, event, data);
  }
}

void WhenClicked(Node& button, Delegate<void()> handler) {
  auto& listener = UUIEventMultListener::Get(button);
  // Replaces an earlier click handler of the node. The wrapper is bound to the listener itself,
  // while the handler inside keeps its own binding to its owner.
  listener.OnClick = Bind(&listener, [handler](Node&) { handler(); });
}

}  // namespace kivo
