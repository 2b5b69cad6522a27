/*
 * Lets a balloon be dragged by whichever of its colliders is hit, and bursts a full one on a tap.
 * A flag, cleared at each touch and set by movement, tells that tap from a drag.
 */
#include "behaviours/move/draggers/balloon_dragger.h"

#include "behaviours/move/placers/balloon_placer.h"
#include "engine/core/random.h"
#include "host/audio/sounds.h"

namespace kivo {

void KivoDraggerChargableBalloon::SetUp() {
  KivoDraggerNormal::SetUp();
  // The base fills this in from the row, so it is cleared after the base has run; Grab then takes
  // the collider that was hit.
  DragCollider = nullptr;
  WhenTouched([this] { ifHasBeenDragged_ = false; });
  // By the bus, so that a drag which a character hands over counts as well.
  ListenMine(EGameEvent::DRAGGER_MOVING, [this] { ifHasBeenDragged_ = true; });
  WhenClicked(&KivoDraggerChargableBalloon::OnClickHandle);
}

bool KivoDraggerChargableBalloon::IsGrabbedBy(const KivoGesture& gesture) const {
  return OwnsCollider(gesture.FirstCollider.Get());
}

void KivoDraggerChargableBalloon::OnClickHandle() {
  auto* balloon = FindBehaviour<KivoPlacerBalloon>(*this);
  if (ifHasBeenDragged_ || !balloon || !balloon->IsFull()) return;

  Interaction().PlayExplodeEffAtPos(balloon->Centre(), balloon->StyleColor());
  PlaySound(Random().Pick(BalloonBlowupAudios));
  balloon->SetBalloonState(KivoPlacerBalloon::EballoonState::lv1);
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
}

}  // namespace kivo
