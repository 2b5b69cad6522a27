#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace kivo {

// Relays the events "TriggerAnimatorEvent" and "ShowCorvaneMask" of its node's animator to the
// intro panel, which sets the two handles.
class StartAmtEventState final : public Component {
 public:
  static inline Delegate<void()> EventHandle;
  static inline Delegate<void()> ShowCorvaneMaskHandle;

  void Awake() override;

  void TriggerAnimatorEvent() const { EventHandle(); }
  void ShowCorvaneMask() const { ShowCorvaneMaskHandle(); }
};

}  // namespace kivo
