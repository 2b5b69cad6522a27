/*
 * Plays a shake on a tap and keeps the handle of that routine, which tells the next tap whether
 * the last shake is still going.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/top_plant.h"

#include "engine/animation/animator.h"
#include "host/audio/audio_module.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

constexpr const char* IDLE_ANIM_NAME = "name";
constexpr const char* SHAKE_ANIM_NAME = "shake";

}  // namespace

void ReadyroomTopPlant_CB::SetUp() {
  amtPlant = FirstIn<Animator>(Root());
  amtPlant->SetTrigger(IDLE_ANIM_NAME);
  WhenClicked(&ReadyroomTopPlant_CB::OnClickHandle);
}

void ReadyroomTopPlant_CB::OnClickHandle() {
  // Leaving here skips the sound too, so quick taps neither restart the shake nor pile up sounds.
  if (shaking_.IsRunning()) return;
  shaking_ = Run(PlayToEnd(amtPlant, SHAKE_ANIM_NAME));
  if (const int sound = CustomBehaviourCfg.relatedIntVal) PlaySound(sound);
}

}  // namespace kivo
