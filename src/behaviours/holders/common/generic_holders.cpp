/*
 * Places units on ordinary furniture and on seats for one, and tells characters when to sit and
 * stand by sending events. Both kinds let the base holder do the placing and act only once it has
 * succeeded. The seat adds an exchange: the newcomer is placed first, then the earlier occupant is
 * sent off to drop.
 */
#include "behaviours/holders/common/generic_holders.h"

#include "behaviours/surroundings.h"

namespace kivo {
namespace {

// The occupant is detached and back under the scene root before the events go out, so their
// handlers find a unit without a holder.
void Evict(KivoPlacerDecoratorBase& occupant) {
  occupant.SetHolder(nullptr);
  PutUnderSceneRoot(occupant);
  occupant.LoadUnitBaseData();  // The seat may have tilted or shrunk it.
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, occupant.UnitIndex());
  Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, occupant.UnitIndex());
}

}  // namespace

Node* KivoHolderNormal::SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer,
                                          int holdTypeId, bool ifOrder) {
  Node* area = UntouchableHolder::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // Units in the polygon area merely stand there; only the point area seats them.
  if (area && holdTypeId == kPointHold) {
    Events().dispatch(EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE, placer.UnitIndex());
  }
  return area;
}

void KivoHolderNormal::RemovePlacerFromHolderHandle(KivoIndex placer) {
  UntouchableHolder::RemovePlacerFromHolderHandle(placer);
  Events().dispatch(EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE, placer);
}

// Neither capacity nor size is asked about, since a full seat has to accept a newcomer.
bool KivoHolderReplacedOnce::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  validHoldId = kPointHold;
  return Admits(placer.AsUnit());
}

Node* KivoHolderReplacedOnce::SetPlacerOnHolder(const RaycastHit2D& hit,
                                                KivoPlacerDecoratorBase& placer, int holdTypeId,
                                                bool ifOrder) {
  Node* area = UntouchableHolder::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A failed placement leaves the occupant where it is.
  if (!area) return nullptr;
  for (const KivoIndex held : ContainedUnits().Keys()) {
    auto* occupant = FindBehaviour<KivoPlacerDecoratorBase>(held);
    // The newcomer is already among the contained units and must not evict itself.
    if (!occupant || occupant == &placer) continue;
    Evict(*occupant);
    break;
  }
  SetRoleAsSitPos(placer.UnitIndex());
  return area;
}

// The row's position is ignored. The unit is aligned with the seat, and the resulting local
// position becomes its home for rollbacks.
Vec3 KivoHolderReplacedOnce::PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3) {
  SetPlacerOnHolder({}, placer, holdTypeId, false);
  return placer.Root().LocalPosition();
}

// Moves the root by the gap between the unit's own seat node and the hold root. With the hold root
// at (5, 2), the node at (4, 1) and the root at (4, 3), the gap is (1, 1) and the root ends at (5,
// 4).
void KivoHolderReplacedOnce::SetPointTypeHolderPlacerPos(KivoPlacerDecoratorBase& placer,
                                                         Node& holdRoot) {
  const Vec3 way = holdRoot.Position() - placer.GetReplaceHolderPlacerNode().Position();
  placer.Root().SetPosition(placer.Root().Position() + way);
}

void KivoHolderReplacedOnce::RemovePlacerFromHolderHandle(KivoIndex placer) {
  UntouchableHolder::RemovePlacerFromHolderHandle(placer);
  SetRoleAsStandupPos(placer);
}

void KivoHolderReplacedOnce::SetRoleAsSitPos(KivoIndex unit) {
  Events().dispatch(EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE, unit);
}

void KivoHolderReplacedOnce::SetRoleAsStandupPos(KivoIndex unit) {
  Events().dispatch(EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE, unit);
}

}  // namespace kivo
