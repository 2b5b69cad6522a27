/*
 * Turns the frame to the label that is tapped and lets the key be taken once it shows. The name of
 * the tapped node serves directly as the animator's trigger and state. One flag, takesTaps_,
 * refuses all taps before the first load and while a turn is running.
 */
#include "scene_behaviours/common_and_outdoor/lawn/photograph_frame.h"

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {
namespace {

constexpr int kTurnSound = 21003;
constexpr std::string_view kLabelOfKey = "r";
constexpr EPuzzleEvent kKeyTaken = EPuzzleEvent::LAWN_PHOTOGRAPH_FRAME_KEY;

}  // namespace

void LawnPhotographFrame_CB::SetUp() {
  OnFirstLoad(&LawnPhotographFrame_CB::InitFrameState);
  WhenClicked(&LawnPhotographFrame_CB::OnClickHandle);
}

void LawnPhotographFrame_CB::InitFrameState() {
  Key().SetActive(!PuzzleDone(kKeyTaken));
  takesTaps_ = true;
}

void LawnPhotographFrame_CB::OnClickHandle(const KivoGesture& gesture) {
  if (!takesTaps_ || !gesture.FirstCollider) return;
  const Node& tapped = gesture.FirstCollider->GetNode();
  if (tapped.IsWithin(At("label"))) {
    Run(FrameRoutine(tapped.name));
  } else if (&tapped == &Key() && Key().IsActive()) {
    // Only an active key can be taken, so one that an earlier run collected stays out of reach.
    CollectIntoBag(Key(), kKeyTaken, EBagItem::LampBoxKey);
  }
}

// The label is taken by value because the routine still needs the text after it has been
// suspended.
Routine LawnPhotographFrame_CB::FrameRoutine(std::string label) {
  takesTaps_ = false;
  co_await NextFrame();
  PlaySound(kTurnSound);
  At<Animator>().SetTrigger(label);
  // A label that is shown already counts as finished, so its replay does not hold up other taps.
  while (!At<Animator>().Finished(label)) co_await NextFrame();
  // The key lies under "target/r", so only this label draws attention to it, and only while it is
  // still there.
  if (label == kLabelOfKey && Key().IsActive()) Interaction().PlayFlareEffAtPos(Key().Position());
  takesTaps_ = true;
}

}  // namespace kivo
