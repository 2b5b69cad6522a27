#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace kivo {

// A bubble that pops up, stays a while, goes and comes back after a pause, until it is dismissed.
// It is a member of the behaviour that shows it.
class TipBubble {
 public:
  static constexpr std::string_view SHOW_ANIM_NAME = "show";
  static constexpr std::string_view HIDE_ANIN_NAME = "hide";
  static constexpr float IDLE_ANIM_DURATION = 5;  // Real seconds for which it stays.
  static constexpr float TIP_DELTA = 5;           // Game seconds before each appearance.

  // Takes the bubble's animator, and hides the bubble.
  void Attach(Animator& animator);
  // Begins with a pause, unless it was dismissed. The cycle ends with `owner`.
  void Start(const Object* owner);
  // A bubble that is fully shown starts its stay afresh.
  void Prolong();
  // Hides it at once and for good.
  void Dismiss();

 private:
  Routine Cycle();

  Handle<Animator> amtTips;
  RoutineHandle cycle_;
  double shownAt_ = 0;
  bool dismissed_ = false;
};

}  // namespace kivo
