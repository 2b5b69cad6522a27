/*
 * Turns the finger steps of a script into presses, slides and lifts of the stage's hand. Each
 * gesture begins in PressOn, which notes how far the carried point lies from the finger, and
 * SlideOneLeg later subtracts that when it heads for a target. Tap, drag and swipe lift their
 * finger themselves, while hold leaves it down for later move and lift steps.
 */
#include <fmt/format.h>

#include "drive/vocabulary.h"
#include "engine/core/screen.h"

namespace kivo {
namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kDragSeconds = 0.4f;
constexpr float kSwipeSeconds = 0.25f;
// A drag rests on its goal for a moment, as a hand does before it lets go.
constexpr float kSettleSeconds = 0.1f;

// Callers take this before their other words, although it ends the line, so that the target and
// the legs do not meet it. Without it the finger is number 1.
int TakeFinger(Words& words) { return static_cast<int>(words.FinalOption("finger", 1)); }

void PressOn(Target& target, int finger, Stage& stage) {
  // Must come before the pixel is chosen, as scrolling moves the target.
  target.BringIntoView(stage, {});
  const Vec2 grip = target.PixelToTouch();
  // With a grip at (100, 50) and a carried point at (100, 90) this keeps (0, 40). A goal at (300,
  // 200) then brings the finger to (300, 160), and the carried point lands on the goal.
  stage.carried[finger] = target.CarriedPoint(grip) - grip;
  stage.hand.Press(finger, grip);
}

// "[to TARGET] [by X,Y] [in SECONDS]"
void SlideOneLeg(Words& words, int finger, Stage& stage) {
  const std::unique_ptr<Target> goal = words.Accept("to") ? TakeTarget(words, stage) : nullptr;
  const bool shifted = words.Accept("by");
  if (!goal && !shifted) throw ScriptError("\"to\" or \"by\" is missing");
  const Vec2 shift = shifted ? words.TakePixels("the offset") : Vec2{};
  const float seconds = words.Option("in", kDragSeconds);
  // Without a target the leg is relative to where the finger is now, and the carried offset plays
  // no part.
  if (!goal) return stage.hand.Slide(finger, stage.hand.PositionOf(finger) + shift, seconds);

  if (const auto why = goal->WhyHidden()) throw ScriptError(fmt::format("{} {}", goal->name, *why));
  goal->BringIntoView(stage, finger);
  // Checked after scrolling and with the shift added, because that sum is where the carried point
  // has to arrive.
  if (!ScreenRect().Contains(goal->Goal() + shift)) {
    throw ScriptError(fmt::format("{} is off the screen", goal->name));
  }
  // A function rather than a fixed point, so that the goal can be worked out anew if it moves
  // during the slide.
  stage.hand.Slide(
      finger, [&] { return goal->Goal() + shift - stage.carried[finger]; }, seconds);
}

void Slide(Words& words, int finger, Stage& stage) {
  do {
    SlideOneLeg(words, finger, stage);
  } while (words.Accept("then"));
}

void Tap(Words& words, Stage& stage) {
  const std::string name = words.Take("the target");
  for (int left = static_cast<int>(words.Option("times", 1)); left > 0; --left) {
    const int finger = stage.hand.FreeFinger();
    // Looked up again for each tap, since the tap before may have removed or replaced the target.
    PressOn(*FindTarget(name, stage), finger, stage);
    stage.Wait(kTapSeconds);
    stage.hand.Lift(finger);
  }
}

void Drag(Words& words, Stage& stage) {
  const int finger = stage.hand.FreeFinger();
  PressOn(*TakeTarget(words, stage), finger, stage);
  Slide(words, finger, stage);
  stage.Wait(kSettleSeconds);
  stage.hand.Lift(finger);
}

void Swipe(Words& words, Stage& stage) {
  // Screen y grows upwards.
  static const std::map<std::string, Vec2> kDirections = {
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
  const auto direction = kDirections.find(words.Take("the direction"));
  if (direction == kDirections.end()) throw ScriptError("a swipe goes left, right, up or down");
  const int finger = stage.hand.FreeFinger();
  PressOn(*FindTarget(words.Accept("from") ? words.Take("the target") : "@empty", stage), finger,
          stage);
  // The default length is half the screen's height for sideways swipes too: 540 pixels on a screen
  // 1080 high.
  const Vec2 way = direction->second * words.Option("by", Screen::Height() / 2.f);
  stage.hand.Slide(finger, stage.hand.PositionOf(finger) + way, words.Option("in", kSwipeSeconds));
  stage.hand.Lift(finger);
}

void Hold(Words& words, Stage& stage) {
  const int finger = TakeFinger(words);
  PressOn(*TakeTarget(words, stage), finger, stage);
}

void Move(Words& words, Stage& stage) { Slide(words, TakeFinger(words), stage); }

void Lift(Words& words, Stage& stage) { stage.hand.Lift(TakeFinger(words)); }

}  // namespace

void AddFingerSteps(Vocabulary& vocabulary) {
  vocabulary.steps.insert({{"tap", Tap},
                           {"drag", Drag},
                           {"swipe", Swipe},
                           {"hold", Hold},
                           {"move", Move},
                           {"lift", Lift}});
}

}  // namespace kivo
