#pragma once

#include "behaviours/holders/common/generic_holders.h"

namespace kivo {

// The spot in front of the camera. Whoever is put there stands on it.
class KivoHolderLawnPhotographArea final : public KivoHolderReplacedOnce {
 public:
  using KivoHolderReplacedOnce::KivoHolderReplacedOnce;

 private:
  void SetPointTypeHolderPlacerPos(KivoPlacerDecoratorBase& placer, Node& holdRoot) override;
  void SetRoleAsSitPos(KivoIndex) override {}
};

// A seat that rocks while it is taken.
class KivoHolderRockingChair final : public KivoHolderReplacedOnce {
 public:
  static constexpr std::string_view IDLE_ANIM = "idle";
  static constexpr std::string_view SHAKE_ANIM = "shake";

  using KivoHolderReplacedOnce::KivoHolderReplacedOnce;
  std::string_view HoldRootPath() const override { return "main/holdRoot"; }
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 private:
  void InitNode() override;
  void OnUnitLeft(KivoIndex) override;
};

}  // namespace kivo
