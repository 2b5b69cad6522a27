#pragma once

#include "engine/canvas/button.h"

namespace kivo {

// Component "onOffToggle": a toggle with one event for each direction.
class UIToggle final : public Toggle {
 public:
  using ToggleTrueEvent = Signal<>;
  using ToggleFlaseEvent = Signal<>;

  UIToggle() { onValueChanged.Add(Bind(this, &UIToggle::OnValueTureOrFalse)); }

  ToggleTrueEvent onValueTrue;
  ToggleFlaseEvent onValueFalse;

 private:
  void OnValueTureOrFalse(bool on) { (on ? onValueTrue : onValueFalse)(); }
};

}  // namespace kivo
