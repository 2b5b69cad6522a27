#pragma once

#include "behaviours/move/placers/placer.h"

namespace kivo {

// A placer for which the topmost character or holder decides alone. A character that is asked this
// way takes nothing: dressing and feeding is for KivoPlacerRoleRelated.
class FirstHitPlacer : public KivoPlacerDecoratorBase {
 public:
  using KivoPlacerDecoratorBase::KivoPlacerDecoratorBase;

 private:
  bool CheckInputCollider(std::span<const RaycastHit2D> hits) override;
};

class KivoPlacerRoleHandheld final : public FirstHitPlacer {
 public:
  using FirstHitPlacer::FirstHitPlacer;
};

// Drawn by its view alone, and stacked by the scene wherever it lies.
class SelfOrderingPlacer : public FirstHitPlacer {
 public:
  using FirstHitPlacer::FirstHitPlacer;
  bool IsStoredInSceneUnits() const override { return true; }
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
};

class KivoPlacerClothesNew final : public SelfOrderingPlacer {
 public:
  using SelfOrderingPlacer::SelfOrderingPlacer;
};

class KivoPlacerHeadwearNew final : public SelfOrderingPlacer {
 public:
  using SelfOrderingPlacer::SelfOrderingPlacer;
};

}  // namespace kivo
