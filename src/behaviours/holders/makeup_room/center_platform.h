#pragma once

#include "behaviours/holders/common/generic_holders.h"
#include "behaviours/holders/makeup_room/toggle_lamps.h"

namespace kivo {

// A stage for one, who keeps standing. A finger picks it only by its footlights, "lights".
class KivoHolderMakeupCenterPlatform final : public KivoHolderReplacedOnce {
 public:
  using KivoHolderReplacedOnce::KivoHolderReplacedOnce;
  void SetUp() override;

  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;

 private:
  void SetRoleAsSitPos(KivoIndex) override {}
  void SetRoleAsStandupPos(KivoIndex) override {}

  ToggleLamps Lights;
};

}  // namespace kivo
