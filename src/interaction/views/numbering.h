#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace kivo {

// Gives the next orders above `lastOrder` to those of the renderers that still exist, and answers
// the last one given.
template <class T>
int NumberInTurn(const std::vector<Handle<T>>& renderers, int lastOrder) {
  for (const Handle<T>& renderer : renderers) {
    if (renderer) renderer->SetSortingOrder(++lastOrder);
  }
  return lastOrder;
}

}  // namespace kivo
