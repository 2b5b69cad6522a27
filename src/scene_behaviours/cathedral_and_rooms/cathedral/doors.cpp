/*
 * Runs the main door, the little keyhole door and the mask beside them. The main door is the
 * source of state for the other two: it dispatches CATHEDRAL_DOOR_STATE, which the mask follows,
 * and the keyhole door asks IsOpen before it takes a tap. Unlocking is saved as a puzzle event,
 * whereas open or closed is set afresh on the first load.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/doors.h"

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"

namespace kivo {

void CathedralLockedDoor_CB::SetUp() {
  CathedralDoor = this;
  goOn = At("on");
  goOff = At("off");
  colDoor = goOff->GetInChildren<Collider2D>();

  OnFirstLoad([this] {
    ifUnlock = PuzzleDone(EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED);
    // Leaving Invalid counts as a change, so this also sends the event that puts the mask up.
    SetDoorState(EDoorState::Off);
  });
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
         &CathedralLockedDoor_CB::PuzzleItemTriggerHandle);
  WhenClicked(&CathedralLockedDoor_CB::OnClickHandle);
}

void CathedralLockedDoor_CB::SetDoorState(EDoorState state) {
  if (state == doorState) return;
  // The exchange stores the new state and hands back the old one. Only the step out of Invalid is
  // silent.
  const bool isFirstState = std::exchange(doorState, state) == EDoorState::Invalid;
  const bool open = state == EDoorState::On;
  goOff->SetActive(!open);
  goOn->SetActive(open);
  if (!isFirstState) PlaySound(kCathedralDoorSound);
  Events().dispatch(HVGameEvent::CATHEDRAL_DOOR_STATE, open);
}

std::optional<bool> CathedralLockedDoor_CB::PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits,
                                                                    int item) {
  // There are three answers: nullopt when the item is not this door's concern, false when the key
  // card missed the door, and true when it was used.
  if (item != RelatedPuzzlePropId) return std::nullopt;
  if (!DroppedOn(hits, colDoor)) return false;

  Interaction().PlaySmokeEffAtPos(goOn->Position());
  PlaySound(kCathedralDoorUnlockSound);
  Events().dispatch(HVGameEvent::TRIGGER_LOCKED_TIPS, item);
  ReportPuzzleDone(EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED);
  SetDoorState(EDoorState::On);
  // Until this is set, taps on the door do nothing. On later runs it comes from the saved puzzle
  // event instead.
  ifUnlock = true;
  return true;
}

void CathedralLockedDoor_CB::OnClickHandle() {
  if (ifUnlock) SetDoorState(doorState == EDoorState::Off ? EDoorState::On : EDoorState::Off);
}

void CathedralKeyholeDoor_CB::SetUp() {
  amtKeyhole = At<Animator>();
  colKey = At<Collider2D>("key");
  colDoor = At<Collider2D>("door");
  OnFirstLoad(&CathedralKeyholeDoor_CB::OnSceneLoadedHandle);
  WhenClicked(&CathedralKeyholeDoor_CB::OnClickHandle);
}

void CathedralKeyholeDoor_CB::OnSceneLoadedHandle() {
  colKey->GetNode().SetActive(!PuzzleDone(EPuzzleEvent::CATHEDRAL_WALL_KEY));
  doorState = EDoorState::Off;
  colKey->SetEnabled(false);
  amtKeyhole->SetTrigger(CLOSED_ANIM_NAME);
}

void CathedralKeyholeDoor_CB::OnClickHandle(KivoGesture& gesture) {
  if (!CathedralLockedDoor_CB::IsOpen()) return;
  // While the door swings this branch is skipped, so a tap that is also on the key can still
  // collect it.
  if (gesture.IsOn(colDoor) && !swinging_.IsRunning()) {
    swinging_ =
        Run(ChangeDoorState(doorState == EDoorState::On ? EDoorState::Off : EDoorState::On));
  } else if (gesture.IsOn(colKey)) {
    CollectIntoBag(colKey->GetNode(), EPuzzleEvent::CATHEDRAL_WALL_KEY, EBagItem::WallKey);
  }
}

Routine CathedralKeyholeDoor_CB::ChangeDoorState(EDoorState state) {
  const bool open = state == EDoorState::On;
  // The state changes when the swing begins, not when it ends, so swinging_ is what keeps a second
  // tap from reversing it halfway.
  doorState = state;
  // The key takes taps from the moment the door starts to open, and stops as soon as it starts to
  // close.
  colKey->SetEnabled(open);
  amtKeyhole->SetTrigger(open ? OPEN_ANIM_NAME : CLOSE_ANIM_NAME);
  PlaySound(kKeyholeDoorSound);
  // Opening is over when "opened" has finished, closing when "close" itself has. Until then
  // swinging_ counts as running.
  co_await WaitUntil(
      [this, open] { return amtKeyhole->Finished(open ? OPENED_ANIM_NAME : CLOSE_ANIM_NAME); });
}

void CathedralHideroomMask_CB::SetUp() {
  goMask = At("mask");
  // The mask has no other source for its state, so it has to be listening before the door sends
  // its first one.
  Listen(HVGameEvent::CATHEDRAL_DOOR_STATE, [this](bool open) { goMask->SetActive(!open); });
}

}  // namespace kivo
