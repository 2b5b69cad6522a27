#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "interaction/decorators/behaviour_families.h"

namespace kivo {

// The table of what a holder or a catcher holds. Where a unit has both, the outer one uses the
// table of the inner one.
class Contents {
 public:
  explicit Contents(IKivoUnit* inner)
      : shared_(GetTargetBehaviourDecorator<IKivoContainer>(inner)) {}

  UnitDict& Table() { return shared_ ? shared_->ContainedUnits() : own_; }

 private:
  IKivoContainer* shared_;  // Owned by the behaviour that owns this.
  UnitDict own_;
};

// The units by a height, highest first, which is back to front.
template <class HeightOf>
std::vector<Handle<IKivoUnit>> BackToFront(const UnitDict& units, HeightOf heightOf) {
  std::vector<Handle<IKivoUnit>> ordered = units.Values();
  std::ranges::stable_sort(ordered, std::greater(),
                           [&](const Handle<IKivoUnit>& unit) { return heightOf(*unit); });
  return ordered;
}

// Gives each unit its sorting orders above the one before. Answers the last order given.
inline int StackUp(const std::vector<Handle<IKivoUnit>>& units, int baseOrder) {
  for (const Handle<IKivoUnit>& unit : units) {
    unit->ReOrder(baseOrder, true);
    baseOrder = unit->RenderOrder().OrderMax;
  }
  return baseOrder;
}

}  // namespace kivo
