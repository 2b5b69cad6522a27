/*
 * Fills the one KindRegistry by handing it to each list in turn: movement and rollback kinds, then
 * holders, then customs. A new list must also be called here, or nothing enters its kinds.
 */
#include "app/kinds/kinds.h"

namespace kivo {

void RegisterKinds() {
  KindRegistry& kinds = KindRegistry::Instance();
  AddDraggers(kinds);
  AddPlacers(kinds);
  AddDroppers(kinds);
  AddDropperCatchers(kinds);
  AddEatables(kinds);
  AddRollbacks(kinds);
  AddCharacterHolders(kinds);
  AddCommonHolders(kinds);
  AddCathedralHolders(kinds);
  AddHotelHolders(kinds);
  AddLawnHolders(kinds);
  AddMakeupRoomHolders(kinds);
  AddReadyRoomHolders(kinds);
  AddSeashoreHolders(kinds);
  AddCommonCustoms(kinds);
  AddCathedralCustoms(kinds);
  AddHiddenRoomCustoms(kinds);
  AddHotelCustoms(kinds);
  AddLawnCustoms(kinds);
  AddMakeupRoomCustoms(kinds);
  AddReadyRoomCustoms(kinds);
  AddSeashoreCustoms(kinds);
}

}  // namespace kivo
