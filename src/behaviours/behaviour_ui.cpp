/*
 * Keeps the one plugged-in implementation in a static slot that Plug fills, Current requires and
 * IsPlugged tests.
 */
#include "behaviours/behaviour_ui.h"

#include <stdexcept>

#include "engine/core/immortal.h"

namespace kivo {
namespace {

std::unique_ptr<IBehaviourUi>& plugged() { return Immortal<std::unique_ptr<IBehaviourUi>>(); }

}  // namespace

// Replacing an implementation destroys the former one, so references from Current must not be kept
// across this.
void IBehaviourUi::Plug(std::unique_ptr<IBehaviourUi> ui) { plugged() = std::move(ui); }

IBehaviourUi& IBehaviourUi::Current() {
  if (!plugged()) throw std::logic_error("the behaviours have no panels plugged in");
  return *plugged();
}

bool IBehaviourUi::IsPlugged() { return plugged() != nullptr; }

}  // namespace kivo
