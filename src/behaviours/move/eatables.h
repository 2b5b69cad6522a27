#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

// Food. It browns on the grill, and is raw again once it has been eaten.
class KivoEatableDecoratorBase : public KivoBehaviourDecoratorBase, public IKivoEatable {
 public:
  static constexpr Color GrilledColor{1, 0.61960787f, 0.61960787f};
  static constexpr Color NormalColor{};
  static constexpr float GrilledDuration = 1;

  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;
  void SetUp() override;

  EEatType EatType() const final { return EEatType{KindOf(BehaviourId)}; }
  bool IfGrilled() const { return grilled_; }

 protected:
  // Some unit, not necessarily this one, has been eaten.
  virtual void UnitBeenEatenHandle(KivoIndex) { ResetGrilledState(); }
  void ResetGrilledState();

 private:
  void FoodBeenGrilledHandle();

  bool grilled_ = false;
  std::vector<Tween> grillTweeners_;
};

// Is rolled back once it has been eaten.
class KivoEatableNormal final : public KivoEatableDecoratorBase {
 public:
  using KivoEatableDecoratorBase::KivoEatableDecoratorBase;

 private:
  void UnitBeenEatenHandle(KivoIndex eaten) override;
};

class KivoEatableWithNothing final : public KivoEatableDecoratorBase {
 public:
  using KivoEatableDecoratorBase::KivoEatableDecoratorBase;
};

}  // namespace kivo
