#pragma once

#include <map>
#include <vector>

#include "engine/canvas/pointer.h"

namespace kivo {

// Finds the canvas elements under a point and tells their handlers what the fingers do.
class EventSystem {
 public:
  // How far a finger may slip, in pixels, before it drags.
  static constexpr float kDragThreshold = 14;

  static EventSystem& Instance();

  // Replaces `results` with the nodes of all hit targets under a screen point, topmost first.
  static void RaycastAll(Vec2 screenPoint, std::vector<Handle<Node>>& results);
  // The topmost of those, or null.
  static Node* Raycast(Vec2 screenPoint);

  // Runs the handlers of one event on the enabled components of one node.
  static void Deliver(Node& node, PointerEvent event, const PointerData& data);

  // A finger comes down. Answers whether it is on the canvas; only then do the other two follow.
  bool Begin(int finger, Vec2 position);
  void Continue(int finger, Vec2 position);
  // A cancelled touch does not click.
  void End(int finger, Vec2 position, bool cancelled);

 private:
  struct Pointer {
    PointerData data;
    Handle<Node> pressed;
    Handle<Node> dragged;
    bool dragging = false;
  };

  void BeginDrag(Pointer& pointer);
  bool IsBeingDragged(const Node& node) const;

  std::map<int, Pointer> pointers_;
};

}  // namespace kivo
