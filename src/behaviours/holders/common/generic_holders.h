#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// A table, shelf or bench. A character on its point area sits.
class KivoHolderNormal : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
  // Also for the kinds built on it.
  EHolderType HolderType() const override { return EHolderType::Normal; }
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 protected:
  void RemovePlacerFromHolderHandle(KivoIndex placer) override;
};

// A seat for one. It takes whatever its lists allow, and the newcomer pushes the occupant off.
class KivoHolderReplacedOnce : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
  // Also for the kinds built on it.
  EHolderType HolderType() const override { return EHolderType::ReplaceHolder; }
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 protected:
  Vec3 PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3 localPos) override;
  void SetPointTypeHolderPlacerPos(KivoPlacerDecoratorBase& placer, Node& holdRoot) override;
  void RemovePlacerFromHolderHandle(KivoIndex placer) override;
  virtual void SetRoleAsSitPos(KivoIndex unit);
  virtual void SetRoleAsStandupPos(KivoIndex unit);
};

}  // namespace kivo
