#pragma once

#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

// Decides what becomes of its unit once that is used up: eaten, burst or dissolved.
class KivoRollbackDecoratorBase : public KivoBehaviourDecoratorBase, public IKivoRollback {
 public:
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;

  void SetUp() override;
  ERollbackType RollbackType() const override { return ERollbackType{KindOf(BehaviourId)}; }

 protected:
  virtual void RollbackTargetUnitHandle() {}
};

// The unit disappears.
class KivoRollbackDispose final : public KivoRollbackDecoratorBase {
 public:
  using KivoRollbackDecoratorBase::KivoRollbackDecoratorBase;

 private:
  void RollbackTargetUnitHandle() override;
};

// The unit goes back to the holder that it started on; without one, it stays as it is.
class KivoRollbackHolder : public KivoRollbackDecoratorBase {
 public:
  using KivoRollbackDecoratorBase::KivoRollbackDecoratorBase;

  void SetUp() override;

  KivoIndex RollbackHolderInd;

 protected:
  void RollbackTargetUnitHandle() override;
  void ReturnToHolder();

 private:
  void RecordRollbackHolderHandle(KivoIndex holder) { RollbackHolderInd = holder; }
};

// The unit goes back to the holder that it started on; without one, it disappears.
class KivoRollbackDefault final : public KivoRollbackHolder {
 public:
  using KivoRollbackHolder::KivoRollbackHolder;

 private:
  void RollbackTargetUnitHandle() override;
};

}  // namespace kivo
