/*
 * Uses up an ingredient in mid-drag: each probe tests what lies at the unit's root, and a hit on a
 * taker ends the drag without a drop.
 */
#include "behaviours/move/draggers/ingredients.h"

#include "behaviours/surroundings.h"

namespace kivo {

void KivoDraggerFirePowder::Probe(KivoGesture& gesture) {
  const IKivoUnit* target = FindInMyScene(COMMON_FIREPLACE_ID());
  if (!target) return;
  for (const RaycastHit2D& hit : HitsAt(Root().Position())) {
    if (!target->OwnsCollider(hit.collider.Get())) continue;
    Abandon(gesture);
    TriggerEvent();
    return;
  }
}

void KivoDraggerFruitMixerIngredient::TriggerEvent() {
  Events().dispatch(HVGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER, ConfigId());
  Interaction().PlaySmokeEffAtPos(Root().Position());
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
}

void KivoDraggerHotelPetal::Probe(KivoGesture& gesture) {
  for (const RaycastHit2D& hit : HitsAt(Root().Position())) {
    const DKValue petal{UnitIndex(), ConfigId(), hit.collider};
    // Listeners answer whether they take the petal; a refusal moves on to the next hit, and the
    // first yes ends the search.
    if (!Events().dispatchVal(HVGameEvent::HOTEL_WATERPOOL_PETAL, petal)) continue;
    Abandon(gesture);
    Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
    return;
  }
}

}  // namespace kivo
