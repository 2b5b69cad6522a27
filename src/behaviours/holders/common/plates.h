#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// Holds food, and one more plate stacked at its node "plateroot". It can be picked up by
// "collider".
class KivoHolderFoodPlate final : public KivoHolderDecorator {
 public:
  using KivoHolderDecorator::KivoHolderDecorator;

  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;
  bool GetHolderFilterCondition(const RaycastHit2D& hit) override;
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void InitNode() override;
  void RemovePlacerFromHolderHandle(KivoIndex placer) override;

  Handle<Collider2D> collider_;
  bool ifSetPlate_ = false;
};

// Holds food and nothing else.
class KivoHolderRoundPlate final : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;
};

// The place of a plate's cover: while the cover is on it, the plate under it is out of sight.
class KivoHolderRoundPlateCover final : public UntouchableHolder {
 public:
  static constexpr int ROUND_COVER_ID = 12157;

  using UntouchableHolder::UntouchableHolder;
  void SetUp() override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 private:
  void RemovePlacerFromHolderHandle(KivoIndex placer) override;
  void ShowPlate(bool shown);

  Handle<IKivoUnit> roundPlateHolder_;
};

}  // namespace kivo
