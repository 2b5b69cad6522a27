/*
 * Pairs ECustomType values with the behaviour classes of the cathedral, its cage and its doors.
 * RegisterKinds passes in the shared registry right after the common customs. Both halves of a
 * pair are template arguments, so a misspelt value or class stops the build instead of surfacing
 * in a running scene.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/ambience.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cage_cover.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cage_parts.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/color_window.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/curtain.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/doors.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/front_table_follower.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/hide_ladder.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/statue.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/wallpaint.h"

namespace kivo {

// A new kind needs its header included above and one line here; RegisterKinds already calls this
// function.
void AddCathedralCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::Cathedral_Statue, KivoCathedralStatue_CB>();
  kinds.Add<ECustomType::Cathedral_Curtain, CathedralCurtain_CB>();
  kinds.Add<ECustomType::CathedralFlag, CathedralFlag_CB>();
  kinds.Add<ECustomType::CathedralWallpaint, CathedralWallpaint_CB>();
  kinds.Add<ECustomType::CathedralTopColorWindow, CathedralTopColorWindow_CB>();
  kinds.Add<ECustomType::CathedralLockedDoor, CathedralLockedDoor_CB>();
  kinds.Add<ECustomType::CathedralKeyhole, CathedralKeyholeDoor_CB>();
  // The table itself is a holder, entered separately in AddCathedralHolders as
  // EHolderType::CathedralFrontTable.
  kinds.Add<ECustomType::CathedralFrontTablePosSync, CathedralFrontTableSyncPos_CB>();
  kinds.Add<ECustomType::CathedralHideRoomMask, CathedralHideroomMask_CB>();
  kinds.Add<ECustomType::CathedralHideLadder, CathedralHideLadder_CB>();
  kinds.Add<ECustomType::CathedralCageBase, CathedralCageBase_CB>();
  kinds.Add<ECustomType::CathedralCageCover, CathedralCageCover_CB>();
  kinds.Add<ECustomType::CathedralCageBouquet, CathderalCageBouquet_CB>();
  // Value and class share no full name: CathedrealShell leads to CathedralCageShelf_CB, and this
  // line is the link between them.
  kinds.Add<ECustomType::CathedrealShell, CathedralCageShelf_CB>();
  kinds.Add<ECustomType::CathedralPipes, CathedralPipes_CB>();
  kinds.Add<ECustomType::CathedralScreenEff, CathedralScreenEff_CB>();
}

}  // namespace kivo
