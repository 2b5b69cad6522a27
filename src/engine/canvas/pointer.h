#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kivo {

class Node;

enum class PointerEvent { Down, Up, Click, BeginDrag, Drag, EndDrag };

// One finger on the canvas. Positions are screen pixels.
struct PointerData {
  int pointerId = 0;
  Vec2 position{};
  // The movement since the previous event. At the beginning of a drag it is the whole way from the
  // press, which tells the drag's direction however slowly the finger moves.
  Vec2 delta{};
  Vec2 pressPosition{};
  // The topmost element under the pointer now, or empty.
  Handle<Node> currentTarget;
};

// A component that implements this hears the presses on its node, and those on elements below it
// that no nearer handler hears.
class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
  // Follows the pointer up when the finger is lifted over the node that it pressed, unless it has
  // dragged some other node.
  virtual void OnPointerClick(const PointerData&) {}

 protected:
  ~IPressHandler() = default;
};

// The same for drags. A drag that has begun always ends, even on a node that is hidden meanwhile.
class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerData&) {}
  // In every frame in which the finger moves, starting with the frame of the beginning.
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}

 protected:
  ~IDragHandler() = default;
};

}  // namespace kivo
