/*
 * Starts smoke, a sizzling loop and a grilling event when food is placed, and silences the loop
 * once nothing is held.
 */
#include "behaviours/holders/seashore/barbecue.h"

namespace kivo {
namespace {

constexpr int kSizzleSound = 25007;

}  // namespace

Node* KivoHolderBarbecue::SetPlacerOnHolder(const RaycastHit2D& hit,
                                            KivoPlacerDecoratorBase& placer, int holdTypeId,
                                            bool ifOrder) {
  Node* area = KivoHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A refused placement leaves before the effects, so nothing sizzles for food that was not taken.
  if (!area) return nullptr;
  Interaction().PlayFoodSmoke(&placer.Outermost());
  foodClip.Play(kSizzleSound);
  Events().dispatch(EGameEvent::FOOD_BEEN_GRILLED, placer.UnitIndex());
  return area;
}

void KivoHolderBarbecue::OnUnitLeft(KivoIndex) {
  if (ContainedUnits().Count() == 0) foodClip.Stop();
}

}  // namespace kivo
