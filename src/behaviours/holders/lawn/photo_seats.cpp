/*
 * Adjusts how a unit rests on two kinds of seat: one shifts it by its drop root, the other levels
 * it and switches the chair between its two animations.
 */
#include "behaviours/holders/lawn/photo_seats.h"

#include "engine/animation/animator.h"

namespace kivo {

void KivoHolderLawnPhotographArea::SetPointTypeHolderPlacerPos(KivoPlacerDecoratorBase& placer,
                                                               Node& holdRoot) {
  // The root moves by the gap between drop root and hold root. With these at heights 1 and 3, a
  // root at 2 goes to 4.
  const Vec3 way = holdRoot.Position() - placer.TrsDropRoot().Position();
  placer.Root().SetPosition(placer.Root().Position() + way);
}

void KivoHolderRockingChair::InitNode() { At<Animator>().SetTrigger(IDLE_ANIM); }

Node* KivoHolderRockingChair::SetPlacerOnHolder(const RaycastHit2D& hit,
                                                KivoPlacerDecoratorBase& placer, int holdTypeId,
                                                bool ifOrder) {
  Node* seat = KivoHolderReplacedOnce::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!seat) return nullptr;
  // A newcomer may find the chair in mid-swing.
  placer.Root().SetLocalRotation(0);
  At<Animator>().SetTrigger(SHAKE_ANIM);
  return seat;
}

void KivoHolderRockingChair::OnUnitLeft(KivoIndex) {
  // The chair goes still only when nobody is left on it.
  if (!ifDisposed() && ContainedUnits().Count() == 0) At<Animator>().SetTrigger(IDLE_ANIM);
}

}  // namespace kivo
