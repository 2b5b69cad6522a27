/*
 * Adds a door to the area dropper: a flag that decides whether anything can be placed, and events
 * that pass the door's state on to the units held.
 */
#include "behaviours/holders/cathedral/case_floor.h"

namespace kivo {

void KivoHolderCorvaneCaseFloor::SetUp() {
  KivoHolderAreaDropper::SetUp();
  Listen(HVGameEvent::CATHEDRAL_DOOR_STATE, &KivoHolderCorvaneCaseFloor::CathedralDoorStateHandle);
}

bool KivoHolderCorvaneCaseFloor::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  // Set before the door is tested, so the caller gets this id even on a refusal.
  validHoldId = kPolygonHold;
  return ifDoorOpened && KivoHolderAreaDropper::CanPlacerPutOnThisHolder(placer, validHoldId);
}

void KivoHolderCorvaneCaseFloor::OnUnitLeft(KivoIndex unit) {
  KivoHolderAreaDropper::OnUnitLeft(unit);
  if (!ifDoorOpened) Events().dispatch(EGameEvent::UPDATE_DRAGGER_VALID_STATE, DKValue{unit, true});
}

void KivoHolderCorvaneCaseFloor::CathedralDoorStateHandle(bool open) {
  // Changes before the events go out, so a listener that asks this floor about placing gets the
  // new answer.
  ifDoorOpened = open;
  for (const KivoIndex held : ContainedUnits().Keys()) {
    Events().dispatch(EGameEvent::UPDATE_DRAGGER_VALID_STATE, DKValue{held, open});
  }
}

}  // namespace kivo
