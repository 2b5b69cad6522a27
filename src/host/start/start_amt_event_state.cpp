/*
 * Animator events are matched by name and passed to static handles, which all instances share;
 * other names are ignored.
 */
#include "host/start/start_amt_event_state.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace kivo {

void StartAmtEventState::Awake() {
  GetNode().At<Animator>().OnEvent.Add(Bind(this, [this](const std::string& name) {
    if (name == "TriggerAnimatorEvent") TriggerAnimatorEvent();
    if (name == "ShowCorvaneMask") ShowCorvaneMask();
  }));
}

}  // namespace kivo
