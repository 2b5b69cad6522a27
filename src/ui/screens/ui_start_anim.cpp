/*
 * Plays the intro and then hands over to the action it was given. The panel's own animation sets
 * the length, while handlers hung on StartAmtEventState start the armature and the sounds on the
 * way.
 */
#include "ui/screens/ui_start_anim.h"

#include "engine/animation/armature.h"
#include "host/audio/audio_module.h"
#include "host/start/start_amt_event_state.h"

namespace kivo {

void UIStartAnim::OnInit() {
  // These handlers are static members, so a new panel's binding replaces the one before.
  StartAmtEventState::EventHandle = Bind(this, &UIStartAnim::PlayDBAnimationHandle);
  StartAmtEventState::ShowCorvaneMaskHandle = Bind(this, &UIStartAnim::ShowCorvaneMaskHandle);
  dbIntro = GetNode().GetInChildren<Armature>();
  // Holds the armature still until PlayDBAnimationHandle plays the same animation.
  dbIntro->StopAtFrame(INTRO_ANIM_NAME);
}

Routine UIStartAnim::AnimRoutine() {
  co_await Animate(AMT_NAME);
  // Guarded, so that a fault in the action does not keep the panel from closing.
  if (const Action finish = WinData.FinishHandle) Guarded(finish);
  Close();
}

void UIStartAnim::PlayDBAnimationHandle() {
  dbIntro->Play(INTRO_ANIM_NAME, 1);
  PlaySound(kIntroMagicSound);
}

void UIStartAnim::ShowCorvaneMaskHandle() { PlaySound(kIntroMaskSound); }

}  // namespace kivo
