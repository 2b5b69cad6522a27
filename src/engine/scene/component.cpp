#include "engine/scene/component.h"

#include "engine/scene/node.h"

namespace kivo {

bool Component::IsActiveAndEnabled() const { return enabled_ && node_->IsActiveInHierarchy(); }

}  // namespace kivo
