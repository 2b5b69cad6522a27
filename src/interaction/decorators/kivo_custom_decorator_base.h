#pragma once

#include "host/tables/rows.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

// The base of the scene behaviours, whose names end in _CB.
class KivoCustomDecoratorBase : public KivoBehaviourDecoratorBase, public ICustomBehaviour {
 public:
  KivoCustomDecoratorBase(std::unique_ptr<IKivoUnit> unit, int behaviourId, int behaviourResId);

  ECustomType CustomType() const override { return ECustomType{KindOf(BehaviourId)}; }

  // The behaviour's row; an empty one if the table has none.
  const kivoCustomBehaviourItem& CustomBehaviourCfg;
};

}  // namespace kivo
