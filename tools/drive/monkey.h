#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace kivo {

class Stage;

// Taps and drags at random with up to five fingers, half of the time at things.
class Monkey {
 public:
  // It does not press the canvas at or below a node whose name is `avoided`.
  Monkey(Stage& stage, std::set<std::string> avoided);

  // Plays for that much game time, and ends with all fingers lifted.
  void Play(float seconds);

 private:
  struct Finger {
    bool down = false;
    Vec2 at{};
    Vec2 goal{};
    int framesLeft = 0;  // Until it reaches the goal.
    int legsLeft = 0;    // Further goals before it lifts.
  };

  void Press(int id);
  void Advance(int id);
  Vec2 PickPoint();
  bool IsAvoided(Vec2 pixel) const;
  bool Chance(float probability) { return random_.Range(0.f, 1.f) < probability; }

  Stage& stage_;
  std::set<std::string> avoided_;
  RandomSource random_;
  std::array<Finger, 5> fingers_;
};

}  // namespace kivo
