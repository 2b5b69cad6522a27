#pragma once

#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

// The base of a family that has no kinds yet. OnClickInvoke hears every click, on whatever unit.
class KivoClickableDecoratorBase : public KivoBehaviourDecoratorBase, public IKivoClickable {
 public:
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;

  void SetUp() override {
    Interaction().ClickEvent.Add(Bind(this, &IKivoClickable::OnClickInvoke));
  }
  const std::vector<Handle<Collider2D>>& Colliders() const override { return AllColliders(); }
  EClickableType ClickableType() const override { return EClickableType{KindOf(BehaviourId)}; }
};

}  // namespace kivo
