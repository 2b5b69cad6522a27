#pragma once

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace kivo {

// The first T on or below `root`, depth first. Throws an error that names what is missing.
template <class T>
T& FirstIn(const Node& root, Inactive inactive = Inactive::Include) {
  T* found = root.GetInChildren<T>(inactive);
  if (!found) throw std::runtime_error("no " + TypeName(typeid(T)) + " within " + root.Path());
  return *found;
}

}  // namespace kivo
