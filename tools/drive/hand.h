#pragma once

#include <functional>
#include <map>

#include "engine/core/math.h"

namespace kivo {

class Stage;

// The script's fingers: its only way to act on the game. Each call lets the frames pass that a
// real finger would need, and throws ScriptError for what a real finger could not do.
class Hand {
 public:
  explicit Hand(Stage& stage) : stage_(stage) {}

  void Press(int finger, Vec2 pixel);
  // Slides in a straight line. The goal is asked for anew in every frame, since it may move.
  void Slide(int finger, const std::function<Vec2()>& goal, float seconds);
  void Slide(int finger, Vec2 goal, float seconds);
  void Lift(int finger);

  Vec2 PositionOf(int finger) const;
  // The lowest number of a finger that is not down, from 1.
  int FreeFinger() const;

 private:
  Stage& stage_;
  std::map<int, Vec2> down_;
};

// The logical screen, as a box of pixels.
Rect ScreenRect();

}  // namespace kivo
