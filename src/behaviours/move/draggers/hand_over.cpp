/*
 * Carries a drag on with another unit by way of a private copy of the gesture. The constructor
 * listens to the manager's steps and ends; Track picks those of the copied finger, and the unit's
 * dragger is then called with the copy.
 */
#include "behaviours/move/draggers/hand_over.h"

#include "behaviours/surroundings.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {

DragHandOver::DragHandOver() {
  Interaction().DraggingEvent.Add(Bind(this, [this](KivoGesture& report) {
    if (Track(report) && draggerUnit_.IsLive()) draggerUnit_->OnDraggingUnit(*gesture_);
  }));
  Interaction().DragEndEvent.Add(Bind(this, [this](KivoGesture& report) {
    if (Track(report)) End();
  }));
}

void DragHandOver::Begin(IKivoUnit& unit, const KivoGesture& gesture) {
  if (IsCarrying()) End();
  gesture_ = gesture.Clone();
  if (!gesture_->RaycastRes.empty()) gesture_->RaycastRes.erase(gesture_->RaycastRes.begin());
  draggerUnit_ = FindBehaviour<KivoDraggerDecorator>(unit);
  // The copy stays even if the unit has no dragger, so IsCarrying holds until the finger lifts and
  // a caller that asks it does not spawn a unit at each step.
  if (!draggerUnit_) return;
  draggerUnit_->Grab(*gesture_);
  draggerUnit_->OnBeginDragUnit(*gesture_);
}

void DragHandOver::BeginWithNew(int unitCfgId, const KivoGesture& gesture) {
  IKivoUnit& unit = SpawnUnderFinger(unitCfgId, gesture);
  Interaction().PlayStarEffAtPos(unit.Root().Position());
  Begin(unit, gesture);
}

bool DragHandOver::Track(const KivoGesture& report) {
  if (!gesture_ || gesture_->FingerIndex != report.FingerIndex) return false;
  gesture_->ScreenPos = report.ScreenPos;
  return true;
}

void DragHandOver::End() {
  // Emptied before the call, so that IsCarrying is already false for whatever the drop sets off.
  KivoGesture last = *std::exchange(gesture_, std::nullopt);
  if (draggerUnit_.IsLive()) draggerUnit_->OnEndDragUnit(last);
}

IKivoUnit& SpawnUnderFinger(int unitCfgId, const KivoGesture& gesture) {
  IKivoUnit& unit = KivoInteractUtils::SpawnUnit(unitCfgId, CurrentScene());
  unit.Root().SetPosition(KivoInteractUtils::ScreenPosToScenePos(gesture.ScreenPos));
  return unit;
}

}  // namespace kivo
