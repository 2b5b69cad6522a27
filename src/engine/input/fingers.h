#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace kivo {

// Where raw touches enter the game. A touch that lands on the canvas goes to the EventSystem for
// its whole life; any other goes to Gestures.
//
// `id` is whatever the device calls the finger (or the mouse). The game sees the lowest free finger
// index instead, so a lone finger is always 0. Positions are logical screen pixels from the bottom
// left. Everything is reported in the input phase of the next frame.
class Fingers {
 public:
  // More fingers than this are ignored.
  static constexpr int kMaxFingers = 10;

  // Puts a finger down; one that is down already is cancelled first.
  static void Press(std::int64_t id, Vec2 position);
  // Moves a finger; ignored when it is not down.
  static void Move(std::int64_t id, Vec2 position);
  // Lifts a finger; ignored when it is not down.
  static void Lift(std::int64_t id, Vec2 position);
  // Ends every touch where it is, without a tap or a click. Losing the focus does this.
  static void LiftAll();
  // The same, but reported before it returns. Not for use within a step of a drag.
  static void LiftAllNow();
};

}  // namespace kivo
