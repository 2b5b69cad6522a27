/*
 * Takes a car from locked, when a tap brings up the tube puzzle, to unlocked, when taps move the
 * door or collect the garter. The unlocking arrives as an event, and saved progress restores it on
 * first load. ShowDoor applies a door state silently, and ChangeDoorState adds the sound.
 */
#include "behaviours/holders/ready_room/toy_car.h"

#include "behaviours/bag.h"
#include "behaviours/behaviour_ui.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {
namespace {

constexpr int kCarDoorSound = 22007;

}  // namespace

void KivoHolderReadyroomCar::SetUp() {
  KivoHolderAreaDropper::SetUp();
  colDoorOn = At<Collider2D>("door/on");
  colDoorOff = At<Collider2D>("door/off");
  colGarter = At<Collider2D>("garter");
  OnFirstLoad(&KivoHolderReadyroomCar::InitHolderState);
  WhenClicked(&KivoHolderReadyroomCar::OnClickHandle);
  Listen(HVGameEvent::TRIGGER_UNLOCK_READYROOM_CAR, &KivoHolderReadyroomCar::UnlockTheCarHandle);
}

void KivoHolderReadyroomCar::InitHolderState() {
  ifCarUnlocked = PuzzleDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED);
  ifGarterCollected = PuzzleDone(EPuzzleEvent::READYROOM_GARTER_COLLECTED);
  // The door starts shut even if the car is already unlocked. ShowDoor keeps the loading silent,
  // and it needs ifGarterCollected, so the progress is read first.
  ShowDoor(EDoorState::Off);
  UpdateCarUnlockedState();
}

void KivoHolderReadyroomCar::UnlockTheCarHandle() {
  // A repeated event ends here, without a second puff of smoke or door sound.
  if (ifCarUnlocked) return;
  ifCarUnlocked = true;
  Interaction().PlaySmokeEffAtPos(colDoorOff->GetNode().Position());
  if (doorState != EDoorState::On) ChangeDoorState(EDoorState::On);
  UpdateCarUnlockedState();
}

void KivoHolderReadyroomCar::OnClickHandle(const KivoGesture& gesture) {
  // Tested first, so while the car is locked a tap leads to the puzzle wherever on the car it
  // lands.
  if (!ifCarUnlocked) {
    IBehaviourUi::Current().ShowTubePuzzle();
  } else if (gesture.IsOn(colDoorOff) || gesture.IsOn(colDoorOn)) {
    ChangeDoorState(doorState == EDoorState::Off ? EDoorState::On : EDoorState::Off);
  } else if (gesture.IsOn(colGarter) && !ifGarterCollected) {
    // ShowDoor reads this flag at each door change, and would bring the garter back if it were
    // still false.
    ifGarterCollected = true;
    CollectIntoBag(colGarter->GetNode(), EPuzzleEvent::READYROOM_GARTER_COLLECTED,
                   EBagItem::Garter);
  }
}

void KivoHolderReadyroomCar::ChangeDoorState(EDoorState state) {
  ShowDoor(state);
  PlaySound(kCarDoorSound);
}

void KivoHolderReadyroomCar::ShowDoor(EDoorState state) {
  doorState = state;
  const bool open = state == EDoorState::On;
  colDoorOff->GetNode().SetActive(!open);
  colDoorOn->GetNode().SetActive(open);
  HoldRoot->SetActive(open);
  // Nothing may vanish into a shut car.
  dropAreaCollider->GetNode().SetActive(open);
  colGarter->GetNode().SetActive(!ifGarterCollected);
}

void KivoHolderReadyroomCar::UpdateCarUnlockedState() {
  At("popcan/on").SetActive(ifCarUnlocked);
  At("popcan/off").SetActive(!ifCarUnlocked);
}

}  // namespace kivo
