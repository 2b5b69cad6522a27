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
  dbCharger->OnComplete.Add(Bind(this, [this](const std::string& animation) {
    if (animation == kStroke) ifCanPump = true;
  }));
  dbCharger->Play(kRest, 1);
}

void KivoHolderBalloonCharger::Pump() {
  if (!std::exchange(ifCanPump, false)) return;
  dbCharger->Play(kStroke, 1);
  PlaySound(kPumpSound);
  if (ContainedUnits().Count() == 0) return;
  Events().dispatch(HVGameEvent::CHARGE_BALLOON, ContainedUnits().Keys().front());
}

}  // namespace kivo
