/*
 * Switches hotel fittings between two looks at a tap. Requests go through SetCurtainState, which
 * drops repeats, to the virtual ChangeCurtainState, where a subclass adds its own effect to the
 * swap of nodes and the sound. The stopcock stands apart from that family and keeps a plain flag
 * for its particles and its looping sound.
 */
#include "scene_behaviours/common_and_outdoor/hotel/toggles.h"

#include "engine/physics/collider.h"
#include "ui/hints/ui_cathedral_tips.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

constexpr int kRunningWaterSound = 23010;

}  // namespace

void HotelCurtain_CB::SetUp() {
  goOn = At("on");
  goOff = At("off");
  WhenClicked(&HotelCurtain_CB::OnClickCurtainHandle);
  OnFirstLoad([this] {
    OnSceneLoadedHandle();
    // Set after the initial change to Off, which is therefore silent.
    ifInit = true;
  });
}

void HotelCurtain_CB::SetCurtainState(ECurtainState state) {
  if (state != ECurtainState::Invalid && state != curtainState) ChangeCurtainState(state);
}

void HotelCurtain_CB::OnClickCurtainHandle(KivoGesture&) {
  SetCurtainState(curtainState == ECurtainState::Off ? ECurtainState::On : ECurtainState::Off);
}

void HotelCurtain_CB::ChangeCurtainState(ECurtainState target) {
  curtainState = target;
  goOff->SetActive(target == ECurtainState::Off);
  goOn->SetActive(target == ECurtainState::On);

  const std::vector<int>& sounds = CustomBehaviourCfg.relatedIntVals;
  // Going on plays entry 0 and going off entry 1, so a row with a single number is silent when
  // going off.
  const std::size_t sound = target == ECurtainState::On ? 0 : 1;
  if (ifInit && sound < sounds.size()) PlaySound(sounds[sound]);
}

void HotelDrawerCover_CB::OnSceneLoadedHandle() {
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    if (unit->ConfigId() != CustomBehaviourCfg.relatedIntVal) continue;
    relatedHolder = unit;
    break;
  }
  // Must follow the search: the change to Off in here is what first hides the unit just found.
  HotelCurtain_CB::OnSceneLoadedHandle();
}

void HotelDrawerCover_CB::ChangeCurtainState(ECurtainState target) {
  HotelCurtain_CB::ChangeCurtainState(target);
  if (relatedHolder.IsLive()) relatedHolder->Root().SetActive(target == ECurtainState::On);
}

void HotelDrawerRight_CB::SetUp() {
  HotelCurtain_CB::SetUp();
  colOff = At<Collider2D>("off");
  colOn = At<Collider2D>("on");
  colRoll = At<Collider2D>("on/roll");
}

void HotelDrawerRight_CB::OnClickCurtainHandle(KivoGesture& gesture) {
  // Tested before "on", its parent node, so that a tap that hits both colliders opens the hint
  // instead of closing the drawer.
  if (gesture.IsOn(colRoll)) {
    Gui().ShowPanel(UIPanelID::CathedralTips, DTips{DTips::kHotel, {}});
  } else if (gesture.IsOn(colOn)) {
    SetCurtainState(ECurtainState::Off);
  } else if (gesture.IsOn(colOff)) {
    SetCurtainState(ECurtainState::On);
  }
}

void HotelStopcock_CB::SetUp() {
  waterEffs = Root().AllInChildren<ParticleSystem>();
  ChangeWaterState(false);
  WhenClicked([this] { ChangeWaterState(!waterstate); });
  // StateReset silences the water but keeps waterstate, so each load applies it again to bring the
  // sound back.
  OnEveryLoad([this] { ChangeWaterState(waterstate); });
}

void HotelStopcock_CB::ChangeWaterState(bool running) {
  waterstate = running;
  for (const Handle<ParticleSystem>& water : waterEffs) water->SetPlaying(running);
  running ? waterClip.Play(kRunningWaterSound) : waterClip.Stop();
}

}  // namespace kivo
