/*
 * Runs a bubble's pause, appearance, stay and hiding in an endless routine that shares shownAt_
 * with Prolong.
 */
#include "behaviours/tip_bubble.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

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
  // Makes every later Start do nothing.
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

    // The loop below reads this anew each frame, so a Prolong after 3 seconds makes the stay last
    // 8 in all.
    shownAt_ = Time::RealTime();
    while (Time::RealTime() - shownAt_ < IDLE_ANIM_DURATION) co_await NextFrame();
    amtTips->SetTrigger(HIDE_ANIN_NAME);
  }
}

}  // namespace kivo
