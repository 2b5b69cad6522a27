#pragma once

#include <bit>

#include "interaction/decorators/kivo_custom_decorator_base.h"
#include "interaction/kinds/kind_registry.h"
#include "support/location_test.h"

namespace kivo {

inline constexpr int kNoResult = 10101;

// The id of a kind's first behaviour.
template <class Kind>
constexpr int BehaviourIdOf(Kind kind) {
  return std::countr_zero(static_cast<unsigned>(FamilyOf(kind))) * 10000 +
         static_cast<int>(kind) * 100 + 1;
}

// Enters `Class` for `Kind`, and wraps the units of `row` in it.
template <auto Kind, class Class>
void Wrap(kivoUnitItem& row) {
  KindRegistry::Instance().Add<Kind, Class>();
  row.behaviourID.push_back(BehaviourIdOf(Kind));
  row.behaviourResId.push_back(kNoResult);
}

}  // namespace kivo
