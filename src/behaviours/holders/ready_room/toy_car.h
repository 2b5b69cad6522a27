#pragma once

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

// A toy car that is locked until the tube game is solved. Behind its door lie a garter and whatever
// the child has loaded.
class KivoHolderReadyroomCar final : public KivoHolderAreaDropper {
 public:
  enum class EDoorState { Invalid, On, Off };

  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;

  bool CanBeSelected(const UnitHit&, std::span<const UnitHit>) override { return true; }

 private:
  void InitHolderState();
  void UnlockTheCarHandle();
  void OnClickHandle(const KivoGesture& gesture);
  // Shows the state, with the door's sound.
  void ChangeDoorState(EDoorState state);
  void ShowDoor(EDoorState state);
  void UpdateCarUnlockedState();

  Handle<Collider2D> colDoorOn;
  Handle<Collider2D> colDoorOff;
  Handle<Collider2D> colGarter;
  bool ifCarUnlocked = false;
  bool ifGarterCollected = false;
  EDoorState doorState = EDoorState::Invalid;
};

// The driver's place. A character stands in it.
class KivoHolderReadyroomCarRole final : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
};

}  // namespace kivo
