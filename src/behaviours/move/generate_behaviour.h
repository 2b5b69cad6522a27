#pragma once

#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

// The base of a family that has no kinds yet.
class KivoGenerateBehaviourDecoratorBase : public KivoBehaviourDecoratorBase,
                                           public IGenerateBehaviour {
 public:
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;
  EGenerateType GenerateType() const override { return EGenerateType{KindOf(BehaviourId)}; }
};

}  // namespace kivo
