/*
 * Lets a unit that is released over the drop area fall onto a line between two marker nodes.
 * SetPlacerOnHolder holds the unit at once and then animates it down, so it counts as contained
 * while still in the air. One fall and one falling index are shared by all units, so a new fall
 * ends the last.
 */
#include "behaviours/holders/common/area_dropper.h"

#include <cmath>

#include "engine/physics/collider.h"

namespace kivo {

void KivoHolderAreaDropper::FindMarkers(const Node& parent) {
  trsMin = parent.At("min");
  trsMax = parent.At("max");
  dropAreaCollider = parent.At<Collider2D>("droparea");
}

void KivoHolderAreaDropper::Dispose() {
  UntouchableHolder::Dispose();
  fall_.Stop();
}

bool KivoHolderAreaDropper::GetHolderFilterCondition(const RaycastHit2D& hit) {
  return hit.Is(dropAreaCollider) || UntouchableHolder::GetHolderFilterCondition(hit);
}

bool KivoHolderAreaDropper::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  validHoldId = kPolygonHold;
  return HasRoomFor(placer.AsUnit());
}

Node* KivoHolderAreaDropper::SetPlacerOnHolder(const RaycastHit2D& hit,
                                               KivoPlacerDecoratorBase& placer, int holdTypeId,
                                               bool) {
  if (!hit.Is(dropAreaCollider)) {
    return UntouchableHolder::SetPlacerOnHolder({}, placer, holdTypeId, false);
  }

  // This must come before falling_ is overwritten, as the old fall's end still belongs to the old
  // unit.
  fall_.Finish();
  // Taken before Hold, which reparents the unit and may scale it.
  const Vec2 landing = GetDropPoint(placer.Root().Position());
  Node* area = Hold(placer, holdTypeId);
  if (!area) return nullptr;

  // The drop node, not the root, meets the line: landing (3, 1) with offset (0, -0.5) puts the
  // root at (3, 1.5).
  const Vec3 target(landing - placer.DropNodeOffset(), 0);
  const Handle<KivoPlacerDecoratorBase> unit = placer;
  const auto sortByLanding = [this, unit, target] {
    AsIfAt(unit->Root(), target, [this] { ReorderInScene(); });
  };
  falling_ = placer.UnitIndex();
  fall_.Start(placer.Root(), {.target = target, .begin = sortByLanding, .end = [this, unit] {
                                DropOverHandle(*unit);
                              }});
  return area;
}

DKValue<Vec2, Vec2> KivoHolderAreaDropper::MinMaxLine() {
  if (!minMaxLine_) minMaxLine_ = DKValue<Vec2, Vec2>{trsMin->Position(), trsMax->Position()};
  return *minMaxLine_;
}

// With ends at x -2 and 4, a unit at x 5 is first moved to 4. If the plumb line misses, the nearer
// end is used, and a tie goes to the second end.
Vec2 KivoHolderAreaDropper::GetDropPoint(Vec2 originPos) {
  const Vec2 above(Clamp(originPos.x, trsMin->Position().x, trsMax->Position().x), originPos.y);
  const auto [start, end] = MinMaxLine();
  const bool endIsNearer = std::abs(above.x - end.x) <= std::abs(above.x - start.x);
  return PlumbCrossing(above, start, end).value_or(endIsNearer ? end : start);
}

// Another unit leaving must not interrupt the fall.
void KivoHolderAreaDropper::OnUnitLeft(KivoIndex unit) {
  if (unit == falling_) fall_.Stop();
}

}  // namespace kivo
