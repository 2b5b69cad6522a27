/*
 * Enters the bear statue area and the centre platform of the makeup room under EHolderType values.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/makeup_room/bear_statue_area.h"
#include "behaviours/holders/makeup_room/center_platform.h"

namespace kivo {

void AddMakeupRoomHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::MakeupBearArea, KivoHolderBearStatueArea>();
  kinds.Add<EHolderType::MakeupCenterPlatform, KivoHolderMakeupCenterPlatform>();
}

}  // namespace kivo
