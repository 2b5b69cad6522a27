/*
 * The fountain's event shows or hides the whole giraffe, and its first run starts hd1 and brings
 * out the presents. A drag from a hand spawns that hand's unit and passes it to handOver_, which
 * follows the finger.
 */
#include "scene_behaviours/cathedral_and_rooms/hidden_room/giraffe.h"

#include "engine/physics/collider.h"
#include "interaction/kinds/name_of.h"
#include "scene_behaviours/first_in.h"

namespace kivo {

void HiddenroomGiraffe_CB::SetUp() {
  dbGiraffe = FirstIn<Armature>(Root());
  Listen(HVGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE,
         &HiddenroomGiraffe_CB::HiddenRoomFountainStateUpdateHandle);
  WhenDragStarts(&HiddenroomGiraffe_CB::OnBeginDragHandle);
}

void HiddenroomGiraffe_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  handOver_.Retire();
}

void HiddenroomGiraffe_CB::SetGiraffeState(EGiraffeState state) {
  // On later runs the state is already hd1, so nothing replays and the hands stay as they were
  // left.
  if (state == EGiraffeState::Invalid || state == animState) return;
  animState = state;
  dbGiraffe->Play(NameOf(state));
  for (const Hand& hand : hands_) {
    At(hand.node).SetActive(state == EGiraffeState::hd1 && !hand.taken);
  }
}

void HiddenroomGiraffe_CB::HiddenRoomFountainStateUpdateHandle(bool running) {
  Root().SetActive(running);
  if (running) SetGiraffeState(EGiraffeState::hd1);
}

void HiddenroomGiraffe_CB::OnBeginDragHandle(const KivoGesture& gesture) {
  if (handOver_.IsCarrying()) return;  // One present at a time.
  for (Hand& hand : hands_) {
    if (hand.taken || hand.node != gesture.FirstCollider->GetNode().name) continue;
    At(hand.node).SetActive(false);
    // A later return to hd1 skips this hand because of the flag.
    hand.taken = true;
    handOver_.Begin(SpawnUnderFinger(hand.present, gesture), gesture);
  }
}

}  // namespace kivo
