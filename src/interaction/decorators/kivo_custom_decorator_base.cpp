/*
 * Ties a custom behaviour to its table row at construction, so kinds built on this class can read
 * CustomBehaviourCfg from SetUp onward.
 */
#include "interaction/decorators/kivo_custom_decorator_base.h"

#include "engine/core/immortal.h"
#include "host/tables/data_manager.h"

namespace kivo {
namespace {

const kivoCustomBehaviourItem& RowOrEmpty(int behaviourId) {
  const auto* row = DataManager::Instance().GetKivoCustomBehaviourItemByID(behaviourId);
  // CustomBehaviourCfg is a reference, so an id without a row needs an object that outlives every
  // behaviour; a local would dangle.
  return row ? *row : Immortal<kivoCustomBehaviourItem>();
}

}  // namespace

KivoCustomDecoratorBase::KivoCustomDecoratorBase(std::unique_ptr<IKivoUnit> unit, int behaviourId,
                                                 int behaviourResId)
    : KivoBehaviourDecoratorBase(std::move(unit), behaviourId, behaviourResId),
      CustomBehaviourCfg(RowOrEmpty(behaviourId)) {}

}  // namespace kivo
