#pragma once

#include "behaviours/move/fall.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

class KivoDropperCatcherBehaviourDecoratorBase;

// Lets a unit that no holder took fall to the nearest catcher, where it lies until it is picked up.
class KivoDropperDecorator : public KivoBehaviourDecoratorBase, public IKivoDropper {
 public:
  using Catcher = KivoDropperCatcherBehaviourDecoratorBase;
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;
  void SetUp() override;
  void Dispose() override;

  EDropperType DropType() const override { return EDropperType{KindOf(BehaviourId)}; }
  IKivoDropperCatcher* DropperCatcher() const final { return catcher_.Get(); }
  void SetCatcher(IKivoDropperCatcher* catcher) final { catcher_ = catcher; }
  // Where the view's root is falling to, or fell to last.
  Vec2 DropperPos() const final { return dropperPos_; }
  // The height of the sort point; during a fall, the height at which it will land.
  float DropperOrderCondition() const final;
  bool IsStoredInSceneUnits() const override;

  bool IsFalling() const { return fall_.IsRunning(); }
  // Stops a fall and leaves the catcher.
  void StopAimHandle();

 protected:
  // The catcher to fall onto; null if the scene has none.
  virtual Catcher* CanFindAValidDropperCatcher();

 private:
  void DropToTheDropperCatcher(Catcher& catcher);

  Handle<IKivoDropperCatcher> catcher_;
  Vec2 dropperPos_{};
  Fall fall_;
};

}  // namespace kivo
