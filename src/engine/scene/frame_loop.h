#pragma once

#include "engine/core/signal.h"

namespace kivo {

// One frame, in order. The engine's services hook into the phases in capitals:
//
//   clock, INPUT, Actor::Start and Update, TWEENS, routines, Actor::Animate, Actor::LateUpdate,
//   LATE, Actor::OnGui, freeing, DRAW, end-of-frame routines, freeing.
class FrameLoop {
 public:
  enum class Phase { Input, Tweens, Late, Draw, Count };

  // Runs one frame, `realSeconds` after the previous one. No fault gets out of it.
  static void Step(double realSeconds);

  static Signal<>& On(Phase phase);

  // Tells OnFocusChanged and then every actor that the window has gained or lost the focus.
  static void SetFocus(bool focused);
  static Signal<bool>& OnFocusChanged();
};

}  // namespace kivo
