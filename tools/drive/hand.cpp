/*
 * Turns the script's finger movements into input and steps the stage after each, so that the game
 * sees them frame by frame. The map of fingers that are down is the shared state: Press adds to
 * it, Slide updates it and Lift removes from it. Misuse throws before the game is told.
 */
#include "drive/hand.h"

#include <fmt/format.h>

#include "drive/stage.h"
#include "drive/words.h"
#include "engine/core/screen.h"
#include "engine/input/fingers.h"

namespace kivo {

void Hand::Press(int finger, Vec2 pixel) {
  if (down_.contains(finger)) throw ScriptError(fmt::format("finger {} is down already", finger));
  if (!ScreenRect().Contains(pixel)) {
    throw ScriptError(fmt::format("{:.0f},{:.0f} is off the screen", pixel.x, pixel.y));
  }
  down_[finger] = pixel;
  stage_.ForgetSounds();
  Fingers::Press(finger, pixel);
  stage_.Step();
}

void Hand::Slide(int finger, const std::function<Vec2()>& goal, float seconds) {
  const Vec2 start = PositionOf(finger);
  // At least one frame, so a slide of 0 seconds reaches its goal in a single step.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Measured from the fixed start: with 4 frames the finger is at 0.25, 0.5, 0.75 and 1 of the
    // way to wherever the goal is then.
    const Vec2 pixel = Lerp(start, goal(), static_cast<float>(frame) / frames);
    down_[finger] = glm::clamp(pixel, ScreenRect().min, ScreenRect().max);
    Fingers::Move(finger, down_[finger]);
    stage_.Step();
  }
}

void Hand::Slide(int finger, Vec2 goal, float seconds) {
  Slide(
      finger, [goal] { return goal; }, seconds);
}

void Hand::Lift(int finger) {
  Fingers::Lift(finger, PositionOf(finger));
  down_.erase(finger);
  stage_.Step();
}

Vec2 Hand::PositionOf(int finger) const {
  const auto found = down_.find(finger);
  if (found == down_.end()) throw ScriptError(fmt::format("finger {} is not down", finger));
  return found->second;
}

int Hand::FreeFinger() const {
  int finger = 1;
  while (down_.contains(finger)) ++finger;
  return finger;
}

// The last pixel is one less than the size: a width of 1920 ends at 1919.
Rect ScreenRect() { return {{}, Screen::Size() - 1.f}; }

}  // namespace kivo
