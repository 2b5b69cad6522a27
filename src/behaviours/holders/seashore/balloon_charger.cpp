/*
 * Plays one pump stroke per accepted tap and announces a charge for the first unit held. Pump
 * spends ifCanPump and the animation's completion gives it back, so taps during a stroke are
 * dropped, not queued.
 */
#include "behaviours/holders/seashore/balloon_charger.h"

#include "engine/animation/armature.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"

namespace kivo {
namespace {

constexpr std::string_view kRest = "hd";
constexpr std::string_view kStroke = "dj";
constexpr int kPumpSound = 25003;

}  // namespace

void KivoHolderBalloonCharger::InitNode() {
  dbCharger = Root().GetInChildren<Armature>();
  colCharger = At<Collider2D>("trigger");
}

void KivoHolderBalloonCharger::SetUp() {
  KivoHolderNormal::SetUp();
  WhenClicked(&KivoHolderBalloonCharger::Pump);
  dbCharger->OnComplete.Add(Bind(this, &KivoHolderBalloonCharger::OnAnimationEventHandler));
  dbCharger->Play(kRest, 1);
}

void KivoHolderBalloonCharger::OnAnimationEventHandler(const std::string& completed) {
  if (completed == kStroke) ifCanPump = true;
}

void KivoHolderBalloonCharger::Pump() {
  if (!std::exchange(ifCanPump, false)) return;
  dbCharger->Play(kStroke, 1);
  PlaySound(kPumpSound);
  // An empty pump still moves and sounds, but front() needs at least one key.
  if (ContainedUnits().Count() == 0) return;
  Events().dispatch(HVGameEvent::CHARGE_BALLOON, ContainedUnits().Keys().front());
}

}  // namespace kivo
