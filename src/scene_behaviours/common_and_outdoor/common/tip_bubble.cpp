#include "scene_behaviours/common_and_outdoor/common/tip_bubble.h"

#include "engine/core/time.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {

void TipBubble::Attach(Animator& animator) {
  amtTips = animator;
  animator.GetNode().SetActive(false);
}

void TipBubble::Start(const Object* owner) {
  if (!dismissed_) cycle_ = StartRoutine(owner, Cycle());
}

void TipBubble::Prolong() { shownAt_ = Time::RealTime(); }

void TipBubble::Dismiss() {
  dismissed_ = true;
  cycle_.Stop();
  amtTips->GetNode().SetActive(false);
}

Routine TipBubble::Cycle() {
  for (;;) {
    co_await WaitSeconds(TIP_DELTA);
    co_await NextFrame();
    amtTips->GetNode().SetActive(true);
    amtTips->SetTrigger(SHOW_ANIM_NAME);
    while (!amtTips->Finished(SHOW_ANIM_NAME)) co_await NextFrame();

    shownAt_ = Time::RealTime();
    while (Time::RealTime() - shownAt_ < IDLE_ANIM_DURATION) co_await NextFrame();
    amtTips->SetTrigger(HIDE_ANIN_NAME);
  }
}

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
