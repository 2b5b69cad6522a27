#pragma once

#include "behaviours/holders/common/generic_holders.h"

namespace kivo {

// A character put on it falls asleep at the nearest free one of its places, the children of
// "nodes". "quilt/on" covers the sleepers; "quilt/off" is shown while there are none.
class KivoHolderHotelBed final : public KivoHolderNormal {
 public:
  using KivoHolderNormal::KivoHolderNormal;

  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 private:
  void InitNode() override { trsNode = At("nodes"); }
  void OnUnitLeft(KivoIndex unit) override;
  int ReOrderHoldedUnits(int baseOrder) override;

  // The first place if none is free.
  int NearestFreePlace(Vec3 position) const;
  void ShowQuilt();

  Handle<Node> trsNode;
  // The number of each sleeper's place.
  OrderedMap<KivoIndex, int> Indexes;
};

}  // namespace kivo
