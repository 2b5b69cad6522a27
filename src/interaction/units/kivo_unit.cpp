/*
 * Answers common questions about a unit through its virtual getters, and finds units by index in
 * the manager's table.
 */
#include "interaction/units/kivo_unit.h"

#include <algorithm>

#include "host/tables/rows.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "interaction/views/kivo_view.h"

namespace kivo {

Node& IKivoUnit::Root() const { return UnitView().TrsKivo(); }

int IKivoUnit::ConfigId() const { return KivoUnitCfg().id; }

bool IKivoUnit::OwnsCollider(const Collider2D* collider) const {
  // Null is turned away first, since an empty slot in the list could compare equal to it.
  return collider &&
         std::ranges::any_of(AllColliders(), [=](const auto& own) { return own == collider; });
}

IKivoUnit* FindUnit(KivoIndex index) { return Interaction().AllUnitDict.Get(index).Get(); }

}  // namespace kivo
