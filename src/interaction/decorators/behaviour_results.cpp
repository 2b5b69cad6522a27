/*
 * Turns a result id into the object that carries its configuration. CreateBehaviourResult reads
 * the family and the kind from the id and picks the class; the family's base then looks up the row
 * under the full id, and the final class copies the values it needs from it.
 */
#include "interaction/decorators/behaviour_results.h"

#include "host/tables/data_manager.h"
#include "interaction/kinds/behaviour_types.h"

namespace kivo {

std::unique_ptr<KivoBehaviourResDecoratorBase> CreateBehaviourResult(IKivoUnit& behaviour,
                                                                     int resultId) {
  // Tests family and kind together, since kinds are numbered afresh in each family: kind 1 occurs
  // in all three.
  const auto is = [resultId](EBResultType family, auto kind) {
    // The family digit becomes a bit: digit 2 gives 1 << 2 = 4, which is Create_New_Units, and
    // kind 2 then selects CreateRuledByUnit. The mask keeps the shift within 0 to 31, as a shift
    // by the width of an int or more is undefined.
    return family == EBResultType{1 << (FamilyDigitOf(resultId) & 31)} &&
           KindOf(resultId) == static_cast<int>(kind);
  };
  if (is(EBResultType::Default_Nothing, EResDefaultType::Nothing)) {
    return std::make_unique<DefaultNothingBResult>(behaviour, resultId);
  }
  if (is(EBResultType::Create_New_Units, EResCreateType::Create_N_Units)) {
    return std::make_unique<CreateNUnitsBResult>(behaviour, resultId);
  }
  if (is(EBResultType::Create_New_Units, EResCreateType::Create_by_Unit)) {
    return std::make_unique<CreateRuledByUnit>(behaviour, resultId);
  }
  if (is(EBResultType::Dispose_Existed_Units, EResDisposeType::Dispose_N_Units)) {
    return std::make_unique<DisposeNUnitsBResult>(behaviour, resultId);
  }
  // Also reached by a known family with an unlisted kind, so callers must expect null.
  return nullptr;
}

// Only the reference to the behaviour is stored here, so the behaviour may still be under
// construction when it is passed in.
KivoDefaultDResultDecoratorBase::KivoDefaultDResultDecoratorBase(IKivoUnit& behaviour, int resultId)
    : KivoBehaviourResDecoratorBase(behaviour, resultId),
      DefaultType{KindOf(resultId)},
      DefaultBResCfg(DataManager::Instance().GetKivoDefaultBResultItemByID(resultId)) {}

KivoCreateDResultDecoratorBase::KivoCreateDResultDecoratorBase(IKivoUnit& behaviour, int resultId)
    : KivoBehaviourResDecoratorBase(behaviour, resultId),
      CreateType{KindOf(resultId)},
      CreateBResCfg(DataManager::Instance().GetKivoCreateBResultItemByID(resultId)) {}

KivoDisposeDResultDecoratorBase::KivoDisposeDResultDecoratorBase(IKivoUnit& behaviour, int resultId)
    : KivoBehaviourResDecoratorBase(behaviour, resultId),
      DisposeType{KindOf(resultId)},
      DisposeBResCfg(DataManager::Instance().GetKivoDisposeBResultItemByID(resultId)) {}

CreateNUnitsBResult::CreateNUnitsBResult(IKivoUnit& behaviour, int resultId)
    : KivoCreateDResultDecoratorBase(behaviour, resultId) {
  // Without a row both lists stay empty; the object is still created.
  if (!CreateBResCfg) return;
  CreateUnitIds = CreateBResCfg->createUnitIds;
  CreateUnitNums = CreateBResCfg->createNums;
}

CreateRuledByUnit::CreateRuledByUnit(IKivoUnit& behaviour, int resultId)
    : KivoCreateDResultDecoratorBase(behaviour, resultId) {
  // Without a row the id keeps its default of 0.
  if (CreateBResCfg) TargetUnitID = CreateBResCfg->targetUnitId;
}

DisposeNUnitsBResult::DisposeNUnitsBResult(IKivoUnit& behaviour, int resultId)
    : KivoDisposeDResultDecoratorBase(behaviour, resultId) {
  if (!DisposeBResCfg) return;
  // Copies, so these lists are separate from those of the table's row.
  DisposeUnitIds = DisposeBResCfg->disposeUnitIds;
  DisposeNums = DisposeBResCfg->disposeNums;
}

}  // namespace kivo
