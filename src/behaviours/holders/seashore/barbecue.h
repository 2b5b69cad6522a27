#pragma once

#include "behaviours/holders/common/generic_holders.h"
#include "host/audio/audio_module.h"

namespace kivo {

// Grills the food put on it, and sizzles until the last piece is taken off.
class KivoHolderBarbecue final : public KivoHolderNormal {
 public:
  using KivoHolderNormal::KivoHolderNormal;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;
  void StateReset() override { foodClip.Stop(); }

 private:
  void OnUnitLeft(KivoIndex unit) override;

  LoopingSound foodClip;
};

}  // namespace kivo
