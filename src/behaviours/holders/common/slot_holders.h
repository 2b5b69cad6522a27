#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// Gives each unit the nearest free slot; the slots are the children of the node "points".
class SlotHolder : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 protected:
  // Puts the unit at its slot, which is null when all were taken.
  virtual void RedirectPlacerPos(Node& view, const Node* slot) = 0;
  Vec3 PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3 localPos) override;
  void OnUnitLeft(KivoIndex unit) override { taken_.Remove(unit); }

  Node& Points() const { return At("points"); }
  // Null when every slot is taken.
  Node* NearestFreeSlot(Vec3 position) const;

 private:
  OrderedMap<KivoIndex, Handle<Node>> taken_;
};

// A row of hooks or places. Units beyond their number share the first.
class KivoHolderMultiPoint : public SlotHolder {
 public:
  using SlotHolder::SlotHolder;

 protected:
  void RedirectPlacerPos(Node& view, const Node* slot) override;
};

// A stand whose slots also tilt what is in them. When it is full it refuses.
class KivoHolderMacaroon final : public SlotHolder {
 public:
  using SlotHolder::SlotHolder;
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;

 private:
  void RedirectPlacerPos(Node& view, const Node* slot) override;
};

}  // namespace kivo
