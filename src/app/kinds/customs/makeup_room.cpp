/*
 * Enters the makeup room's mirror, rings, bear statue and wall under ECustomType values. The
 * room's butterfly light is in the common list.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/cathedral_and_rooms/makeup_room/bear_statue.h"
#include "scene_behaviours/cathedral_and_rooms/makeup_room/furnishings.h"
#include "scene_behaviours/cathedral_and_rooms/makeup_room/rings.h"

namespace kivo {

void AddMakeupRoomCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::MirrorBearPrint, MakeupTableBearPrint_CB>();
  kinds.Add<ECustomType::MakeupMirrorLight, MakeupMirrorLight_CB>();
  kinds.Add<ECustomType::MakeupRing, MakeupRoomRing_CB>();
  // The statue and its cover are two kinds, and the area that holds the statue is a third, under
  // EHolderType.
  kinds.Add<ECustomType::MakeupBearStatue, MakeupBearStatue_CB>();
  kinds.Add<ECustomType::BearStatueCover, BearStatueCover_CB>();
  kinds.Add<ECustomType::MakeupMirror, MakeupRoomMirror_CB>();
  kinds.Add<ECustomType::RingTemplate, RingTemplate_CB>();
  kinds.Add<ECustomType::MakeupRoomWall, MakeupWall_CB>();
}

}  // namespace kivo
