#pragma once

#include "behaviours/contents.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

// An area on whose outline falling units land: a floor, a shelf. It draws what lies on it, the
// lowest in front.
class KivoDropperCatcherBehaviourDecoratorBase : public KivoBehaviourDecoratorBase,
                                                 public IKivoDropperCatcher {
 public:
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;
  void SetUp() override;

  EDropperCatcherType DCatcherType() const final {
    return EDropperCatcherType{KindOf(BehaviourId)};
  }
  Collider2D& DropperHolderArea() const final { return *area_; }
  UnitDict& ContainedUnits() final { return contents_.Table(); }

  // Whether ordinary units may choose it.
  virtual bool CanBeSearched() const { return true; }
  // Where a unit let go at `dropPos` lands: on the nearest edge straight above or below it, or else
  // at the nearest corner.
  Vec2 GetTheLatestPointByDropper(Vec2 dropPos) const;

  void SetDropperOnCatcher(IKivoDropper* dropper, bool ifOrder) override;
  void RemoveDropperFromCatcher(IKivoDropper* dropper, Node* rootCheck) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  int ReOrderDropperUnits(int baseOrder);

  Handle<Collider2D> area_;
  Contents contents_{Decorator()};
};

class KivoDropperCatcherNormal final : public KivoDropperCatcherBehaviourDecoratorBase {
 public:
  using KivoDropperCatcherBehaviourDecoratorBase::KivoDropperCatcherBehaviourDecoratorBase;
};

// Where full balloons float to, and nothing else.
class KivoDrooperCatcherBalloon final : public KivoDropperCatcherBehaviourDecoratorBase {
 public:
  using KivoDropperCatcherBehaviourDecoratorBase::KivoDropperCatcherBehaviourDecoratorBase;
  void SetUp() override;
  bool CanBeSearched() const override { return false; }
};

}  // namespace kivo
