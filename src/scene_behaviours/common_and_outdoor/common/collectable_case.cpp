/*
 * The case goes from idle through open to opened, each state with its own animator trigger. The
 * flag ready_ gates taps: it is set on the first load, cleared while opening, and cleared for good
 * when the content is collected.
 */
#include "scene_behaviours/common_and_outdoor/common/collectable_case.h"

#include "behaviours/bag.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {
namespace {

constexpr int kCaseOpenSound = 20003;

}  // namespace

void Cathedralbox_CB::SetUp() {
  amt_box = At<Animator>("base");
  goInstrument = At("base/target");
  colbg = At<Collider2D>("base/back_door");
  WhenClicked(&Cathedralbox_CB::OnClickHandle);
  OnFirstLoad(&Cathedralbox_CB::OnSceneLoadedHandle);
}

void Cathedralbox_CB::OnSceneLoadedHandle() {
  ChangeBoxState(EBoxState::idle);
  goInstrument->SetActive(false);
  ready_ = true;
}

void Cathedralbox_CB::OnClickHandle(KivoGesture& gesture) {
  if (!ready_ || gesture.IsOn(colbg)) return;
  ClickCheckValidate() ? UpdateState() : OnClickRefused();
}

void Cathedralbox_CB::UpdateState() {
  if (boxState == EBoxState::idle) {
    Open();
  } else if (boxState == EBoxState::opened && !PuzzleDone(TargetCollectEvent())) {
    ready_ = false;
    CollectIntoBag(*goInstrument, TargetCollectEvent(), TargetCollectedId());
  }
}

void Cathedralbox_CB::Open() {
  // Cleared here and not in the routine, which first waits a frame in which a second tap could
  // start another opening.
  ready_ = false;
  Run(Opening());
}

Routine Cathedralbox_CB::Opening() {
  co_await NextFrame();
  ChangeBoxState(EBoxState::open);
  PlaySound(kCaseOpenSound);
  RevealUnlessTaken(*goInstrument, TargetCollectEvent());

  while (!amt_box->Finished(OPENNING_ANIM)) co_await NextFrame();
  // The second tap can collect only from here on, once the animation has ended.
  ChangeBoxState(EBoxState::opened);
  ready_ = true;
}

void Cathedralbox_CB::ChangeBoxState(EBoxState state) {
  boxState = state;
  amt_box->SetTrigger(state == EBoxState::idle   ? CLOSED_ANIM
                      : state == EBoxState::open ? OPENNING_ANIM
                                                 : OPENED_ANIM);
}

}  // namespace kivo
