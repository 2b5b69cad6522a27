/*
 * Starts the hint bubble on the first load unless its puzzle step is already done, and dismisses
 * it when the event names the row's item.
 */
#include "scene_behaviours/common_and_outdoor/common/tip_bubble.h"

#include "host/progress/puzzle_manager.h"

namespace kivo {

void CathedralDoorTip_CB::SetUp() {
  bubble_.Attach(At<Animator>("main"));
  Listen(HVGameEvent::TRIGGER_LOCKED_TIPS, &CathedralDoorTip_CB::ReceiveTriggerHandle);
  OnFirstLoad([this] {
    if (!PuzzleDone(TargetPuzzleEvent())) bubble_.Start(this);
  });
}

void CathedralDoorTip_CB::ReceiveTriggerHandle(int bagItem) {
  if (bagItem == CustomBehaviourCfg.relatedIntVal) bubble_.Dismiss();
}

}  // namespace kivo
