/*
 * Turns the event that a unit is used up into its disposal or its return to a holder. The base
 * subscribes in SetUp, and the virtual handler lets each kind decide. Holder kinds also record an
 * index, which ReturnToHolder sends back as the event's first member.
 */
#include "interaction/decorators/rollbacks.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "host/tables/rows.h"

namespace kivo {

void KivoRollbackDecoratorBase::SetUp() {
  ListenMine(EGameEvent::ROLLBACK_TARGET_UNIT,
             &KivoRollbackDecoratorBase::RollbackTargetUnitHandle);
}

void KivoRollbackDispose::RollbackTargetUnitHandle() { Interaction().DiposeUnit(*this); }

void KivoRollbackHolder::SetUp() {
  // Without this call the unit would record its holder but never hear ROLLBACK_TARGET_UNIT.
  KivoRollbackDecoratorBase::SetUp();
  ListenMine(EGameEvent::RECORD_ROLLBACK_HOLDER_DATA,
             &KivoRollbackHolder::RecordRollbackHolderHandle);
}

void KivoRollbackHolder::RollbackTargetUnitHandle() {
  const IKivoUnit* holder = FindUnit(RollbackHolderInd);
  if (!holder) return;
  Log::Error(fmt::format("回溯 {} {}", KivoUnitCfg().unitName, holder->KivoUnitCfg().unitName));
  ReturnToHolder();
}

void KivoRollbackHolder::ReturnToHolder() {
  // Left empty, so the event carries no choice about smoke.
  const std::optional<bool> smokeAsTheHolderLikes;
  Events().dispatch(
      EGameEvent::HOLDER_ROLLBACK_INIT_PLACER,
      DKValue{RollbackHolderInd, Handle<IKivoUnit>(Outermost()), smokeAsTheHolderLikes});
}

void KivoRollbackDefault::RollbackTargetUnitHandle() {
  if (RollbackHolderInd) {
    ReturnToHolder();
  } else {
    Interaction().DiposeUnit(*this);
  }
}

}  // namespace kivo
