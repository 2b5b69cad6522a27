#pragma once

#include "interaction/kinds/kind_registry.h"

namespace kivo {

// Enters every kind of behaviour in the KindRegistry. Calling it again changes nothing.
void RegisterKinds();

// The lists, a file each and a line a kind:
//   kinds.Add<EDraggerType::Normal, KivoDraggerNormal>();
void AddDraggers(KindRegistry& kinds);
void AddPlacers(KindRegistry& kinds);
void AddDroppers(KindRegistry& kinds);
void AddDropperCatchers(KindRegistry& kinds);
void AddEatables(KindRegistry& kinds);
void AddRollbacks(KindRegistry& kinds);
void AddCharacterHolders(KindRegistry& kinds);
void AddCommonHolders(KindRegistry& kinds);
void AddCathedralHolders(KindRegistry& kinds);
void AddHotelHolders(KindRegistry& kinds);
void AddLawnHolders(KindRegistry& kinds);
void AddMakeupRoomHolders(KindRegistry& kinds);
void AddReadyRoomHolders(KindRegistry& kinds);
void AddSeashoreHolders(KindRegistry& kinds);
void AddCommonCustoms(KindRegistry& kinds);
void AddCathedralCustoms(KindRegistry& kinds);
void AddHiddenRoomCustoms(KindRegistry& kinds);
void AddHotelCustoms(KindRegistry& kinds);
void AddLawnCustoms(KindRegistry& kinds);
void AddMakeupRoomCustoms(KindRegistry& kinds);
void AddReadyRoomCustoms(KindRegistry& kinds);
void AddSeashoreCustoms(KindRegistry& kinds);

}  // namespace kivo
