/*
 * Enters the ready room's behaviours, together with the gift kinds, under ECustomType values. Its
 * headers come from three folders: the gifts are kept with the cathedral and rooms, the dispensers
 * with the common behaviours, and the rest with the ready room.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/cathedral_and_rooms/gifts/gifts.h"
#include "scene_behaviours/common_and_outdoor/common/dispensers.h"
#include "scene_behaviours/common_and_outdoor/ready_room/crown_case.h"
#include "scene_behaviours/common_and_outdoor/ready_room/mole_door.h"
#include "scene_behaviours/common_and_outdoor/ready_room/slot_puzzle.h"
#include "scene_behaviours/common_and_outdoor/ready_room/top_plant.h"
#include "scene_behaviours/common_and_outdoor/ready_room/whac_a_mole.h"

namespace kivo {

void AddReadyRoomCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::ReadyroomTopPlant, ReadyroomTopPlant_CB>();
  kinds.Add<ECustomType::ReadyroomPuzzle, ReadyroomPuzzle_CB>();
  kinds.Add<ECustomType::MoleDoor, MoleDoor_CB>();
  kinds.Add<ECustomType::WhacAMole, WhacAMole_CB>();
  // The case is a custom kind; the crown's holder is entered apart, as
  // EHolderType::ReadyroomCrown.
  kinds.Add<ECustomType::RRCrownCase, ReadyroomCrownCase_CB>();
  kinds.Add<ECustomType::ReadyroomBouquetArea, ReadyroomBouquetArea_CB>();
  kinds.Add<ECustomType::GiftTemplate, GiftTemplate_CB>();
  kinds.Add<ECustomType::DefaultPackedGigft, DefaultPackedGift_CB>();
  kinds.Add<ECustomType::GiftboxSyncState, GiftboxSyncState_CB>();
}

}  // namespace kivo
