/*
 * Leaves both selection and taps to a row of lamps, which is attached at set-up and gets its look
 * back at each load.
 */
#include "behaviours/holders/makeup_room/center_platform.h"

namespace kivo {

void KivoHolderMakeupCenterPlatform::SetUp() {
  KivoHolderReplacedOnce::SetUp();
  Lights.Attach(At("lights"));
  // A tap that hits no lamp changes nothing.
  WhenClicked([this](KivoGesture& gesture) { Lights.TriggerLightHandle(gesture.FirstCollider); });
  OnEveryLoad([this] { Lights.Refresh(); });
}

bool KivoHolderMakeupCenterPlatform::CanBeSelected(const UnitHit& current,
                                                   std::span<const UnitHit>) {
  return Lights.Has(current.value.collider);
}

}  // namespace kivo
