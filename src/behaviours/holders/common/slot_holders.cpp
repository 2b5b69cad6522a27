#include "behaviours/holders/common/slot_holders.h"

#include <algorithm>

namespace kivo {

Node* SlotHolder::SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer,
                                    int holdTypeId, bool ifOrder) {
  Node* area = UntouchableHolder::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!area) return nullptr;
  taken_.Remove(placer.UnitIndex());  // A unit that is rolled back may still be here.
  Node* slot = NearestFreeSlot(placer.Root().Position());
  if (slot) taken_[placer.UnitIndex()] = slot;
  RedirectPlacerPos(placer.Root(), slot);
  return area;
}

Vec3 SlotHolder::PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3 localPos) {
  // Put there first, so that the row's position chooses the slot.
  placer.Root().SetParent(UsedHoldRootDict.Get(kPolygonHold).Get());
  placer.Root().SetLocalPosition(localPos);
  SetPlacerOnHolder({}, placer, holdTypeId, false);
  return localPos;
}

Node* SlotHolder::NearestFreeSlot(Vec3 position) const {
  const auto distanceTo = [&](const Node& slot) {
    return glm::distance(slot.Position(), position);
  };
  Node* nearest = nullptr;
  for (const auto& slot : Points().Children()) {
    const auto isHere = [&](const auto& entry) { return entry.second == slot.get(); };
    if (std::ranges::any_of(taken_, isHere)) continue;
    if (!nearest || distanceTo(*slot) < distanceTo(*nearest)) nearest = slot.get();
  }
  return nearest;
}

void KivoHolderMultiPoint::RedirectPlacerPos(Node& view, const Node* slot) {
  view.SetPosition((slot ? *slot : Points().Child(0)).Position());
}

bool KivoHolderMacaroon::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  validHoldId = kPolygonHold;
  return NearestFreeSlot({}) && SlotHolder::CanPlacerPutOnThisHolder(placer, validHoldId);
}

void KivoHolderMacaroon::RedirectPlacerPos(Node& view, const Node* slot) {
  // Only a rollback comes to a full stand, and that goes on to its recorded position.
  if (!slot) return;
  view.SetPosition(slot->Position());
  view.SetLocalRotation(slot->LocalRotation());
}

}  // namespace kivo
