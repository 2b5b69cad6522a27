/*
 * Lays characters down on numbered places and lets other things lie on the same bed. Indexes ties
 * the parts together: SetPlacerOnHolder enters a character with its place, OnUnitLeft takes it
 * out, and the check for room, the search for a place, the quilt and the drawing order read it. A
 * held unit without an entry counts as a thing.
 */
#include "behaviours/holders/hotel/bed.h"

#include <algorithm>
#include <limits>

#include "behaviours/holders/character/role_holder.h"
#include "interaction/units/renumber.h"
#include "interaction/views/body/role_body.h"

namespace kivo {
namespace {

// Null for what is no character.
RoleBody* BodyOf(KivoIndex unit) {
  const auto* character = FindBehaviour<KivoHolderRoleNew>(unit);
  return character ? character->RoleUnitView().FullBody() : nullptr;
}

}  // namespace

bool KivoHolderHotelBed::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  // Things take no place, but they too are refused once the places are full: with three places and
  // three sleepers, 3 < 3 fails for whatever comes.
  return Indexes.Count() < trsNode->ChildCount() &&
         KivoHolderNormal::CanPlacerPutOnThisHolder(placer, validHoldId);
}

Node* KivoHolderHotelBed::SetPlacerOnHolder(const RaycastHit2D& hit,
                                            KivoPlacerDecoratorBase& placer, int holdTypeId,
                                            bool ifOrder) {
  Node* area = KivoHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  RoleBody* body = BodyOf(placer.UnitIndex());
  if (!area || !body) return area;

  // Measured upright: lying down turns the body, and its feet with it.
  const int place = NearestFreePlace(placer.TrsSortRoot().Position());
  body->SetIfOpenMoveInertiaEffect(false);
  body->SetAsLyingState();
  placer.Root().SetPosition(trsNode->Child(place).Position() - Vec3(placer.SortNodeOffset(), 0));
  // Entered before ShowQuilt, which goes by whether Indexes is empty; the first sleeper would
  // otherwise stay uncovered.
  Indexes[placer.UnitIndex()] = place;
  ShowQuilt();
  return area;
}

int KivoHolderHotelBed::NearestFreePlace(Vec3 position) const {
  const std::vector<int> taken = Indexes.Values();
  int nearest = 0;
  float least = std::numeric_limits<float>::max();
  for (int place = 0; place < trsNode->ChildCount(); ++place) {
    const float distance = glm::distance(trsNode->Child(place).Position(), position);
    // A taken place must not lower the least distance. With distances 2, 1 and 1.5 and place 1
    // taken, place 0 sets 2, place 1 is passed over, and place 2 wins with 1.5. At a tie the lower
    // number stays.
    if (distance >= least || std::ranges::count(taken, place) > 0) continue;
    nearest = place;
    least = distance;
  }
  return nearest;
}

void KivoHolderHotelBed::OnUnitLeft(KivoIndex unit) {
  // Things were never entered, so their leaving changes neither the quilt nor a pose.
  if (!Indexes.Remove(unit)) return;
  ShowQuilt();
  if (RoleBody* body = BodyOf(unit)) {
    body->SetIfOpenMoveInertiaEffect(true);
    body->SetAsIdleState();
  }
}

void KivoHolderHotelBed::ShowQuilt() {
  At("quilt/on").SetActive(!Indexes.IsEmpty());
  At("quilt/off").SetActive(Indexes.IsEmpty());
}

int KivoHolderHotelBed::ReOrderHoldedUnits(int baseOrder) {
  // Sleepers lie under the quilt, and everything else on top of it.
  std::vector<Handle<IKivoUnit>> sleepers, things;
  for (const Handle<IKivoUnit>& unit : GetOrderedPlacers()) {
    (Indexes.Contains(unit->UnitIndex()) ? sleepers : things).push_back(unit);
  }
  // Works from the inside out: the sleepers start at baseOrder, the quilt at what their call
  // returns, and the things at what the quilt's call returns.
  return StackUp(things, NumberRenderers(At("quilt/on"), StackUp(sleepers, baseOrder)));
}

}  // namespace kivo
