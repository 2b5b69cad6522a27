#pragma once

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

// The floor behind the cathedral's door. Nothing comes or goes while the door is closed.
class KivoHolderCorvaneCaseFloor final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;

  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;

 private:
  // Unlocks it: a character goes back to the drawer even from behind the closed door.
  void OnUnitLeft(KivoIndex unit) override;
  void CathedralDoorStateHandle(bool open);

  bool ifDoorOpened = false;
};

}  // namespace kivo
