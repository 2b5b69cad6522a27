#pragma once

#include "behaviours/move/placers/role_related_placer.h"

namespace kivo {

class KivoHeadwearForeBackView;

// A hat, whose back part shows only while it is worn.
class KivoPlacerRoleRelatedHeadwear : public KivoPlacerRoleRelated {
 public:
  using KivoPlacerRoleRelated::KivoPlacerRoleRelated;
  void SetUp() override;

  // Each numbers one part upward from `baseOrder`, and answers the last order it took.
  int BackReorder(int baseOrder);
  int ForeReorder(int baseOrder);

 private:
  void OnStartMoveDraggerHandle() override;
  // The character and the headwear that it has put on, or taken off.
  void RolePutonHeadwearHandle(KivoIndex role, KivoIndex headwear);
  void RoleTakeoffHeadwearHandle(KivoIndex role, KivoIndex headwear);
  virtual bool KeepsBackPart() const { return false; }
  KivoHeadwearForeBackView& HeadwearView() const;
  void ShowBackPart(bool worn);
};

// A mask whose back part, once it has been worn, stays in sight.
class KivoPlacerCorvaneMaskHeadwear final : public KivoPlacerRoleRelatedHeadwear {
 public:
  using KivoPlacerRoleRelatedHeadwear::KivoPlacerRoleRelatedHeadwear;

 private:
  bool KeepsBackPart() const override { return true; }
};

// Make-up finds a hand from anywhere on a body, and makes the character sparkle.
class KivoPlacerRoleMakeUp final : public KivoPlacerRoleRelated {
 public:
  using KivoPlacerRoleRelated::KivoPlacerRoleRelated;

 private:
  bool SuitsWholeBody() const override { return true; }
  void UpdateUnitHandheldStateHandle(bool held) override;
};

}  // namespace kivo
