/*
 * Combines a component's own switch with its node's activity, and notes a change only when the
 * switch flips.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/node.h"

namespace kivo {

bool Component::IsActiveAndEnabled() const { return enabled_ && node_->IsActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) NoteActivityChange();
}

}  // namespace kivo
