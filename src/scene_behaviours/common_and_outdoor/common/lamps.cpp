/*
 * Switches lamps on a tap and reports their state to the light receivers. SetUp() finds the nodes,
 * takes the starting look and sends INIT_LIGHT_STATE; after that a tap runs through ClickHandle()
 * to ChangeStat(), which stores the state, shows it and sends UPDATE_SCENE_LIGHT_INTENSITY. The
 * derived lamps replace single steps of this path: how nodes are found, how a state looks, or when
 * a tap counts.
 */
#include "scene_behaviours/common_and_outdoor/common/lamps.h"

#include "engine/core/random.h"
#include "host/util/wait_handle.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

// The places of a top light's animations in its row.
enum TopLightAnimation { kDarkLoop, kSwitchingOn, kSwitchingOff, kLitLoop };

// Butterfly lamps start up to this late, so that they do not flap in step.
constexpr int kLatestStartFrame = 44;

}  // namespace

void ClickChangeLightIntensity_CB::SetUp() {
  // Comes before InitLightState(), which already uses the nodes found here.
  InitNodes();
  WhenClicked(&ClickChangeLightIntensity_CB::ClickHandle);
  showState = CustomBehaviourCfg.relatedIntVal == 1;
  InitLightState();
  const bool isDaylight = false;
  Events().dispatch(EGameEvent::INIT_LIGHT_STATE,
                    DKValue{Handle<IKivoUnit>(this), showState, isDaylight});
}

void ClickChangeLightIntensity_CB::InitNodes() {
  ChangeStatObj = At(TARGET_NODE_NAME);
  psEffs = Root().AllInChildren<ParticleSystem>(Inactive::Include);
}

void ClickChangeLightIntensity_CB::ShowLight(bool lit) {
  ChangeStatObj->SetActive(lit);
  PlayParticles(lit);
}

void ClickChangeLightIntensity_CB::ChangeStat(bool lit) {
  // Set before ShowLight(), because the top light picks its animations by ShowState().
  showState = lit;
  ShowLight(lit);
  Events().dispatch(EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY, DKValue{UnitIndex(), lit});
}

void ClickChangeLightIntensity_CB::PlayParticles(bool playing) {
  for (const Handle<ParticleSystem>& particles : psEffs) particles->SetPlaying(playing);
}

void CathedralHideroomLightCtrl_CB::SetUp() {
  ClickChangeLightIntensity_CB::SetUp();
  // `doorOpen_` starts as false, so taps are ignored until an event reports the door open.
  Listen(HVGameEvent::CATHEDRAL_DOOR_STATE, [this](bool open) { doorOpen_ = open; });
}

void CathedralHideroomLightCtrl_CB::ClickHandle() {
  if (doorOpen_) ClickChangeLightIntensity_CB::ClickHandle();
}

// `ChangeStatObj` stays unset here, so ShowLight() must not fall back on the base version, which
// uses it.
void HotelCenterLight_CB::InitNodes() {
  armature_ = FirstIn<Armature>(Root());
  psEffs = {FirstIn<ParticleSystem>(Root())};
}

void HotelCenterLight_CB::ShowLight(bool lit) {
  PlayParticles(lit);
  armature_->Play(lit ? "hd" : "mo");
}

void CathedralTopLight_CB::InitNodes() {
  armature_ = FirstIn<Armature>(Root(), Inactive::Skip);
  armature_->OnComplete.Add(Bind(this, &CathedralTopLight_CB::OnAnimationComplete));
  if (auto* particles = Root().GetInChildren<ParticleSystem>(Inactive::Include)) {
    psEffs = {particles};
  }
}

// Goes straight to the loop of the starting state. ShowLight() would play the switching animation
// first.
void CathedralTopLight_CB::InitLightState() {
  armature_->Play(FadedAnim());
  PlayParticles(ShowState());
}

void CathedralTopLight_CB::ClickHandle() {
  // The state must not flip during a switch: OnAnimationComplete() compares with FadeAnim(), which
  // depends on it, and would no longer recognise the animation that is ending.
  if (!switching_) ClickChangeLightIntensity_CB::ClickHandle();
}

void CathedralTopLight_CB::ShowLight(bool lit) {
  PlayParticles(lit);
  switching_ = true;
  Run(StartSwitching());
}

Routine CathedralTopLight_CB::StartSwitching() {
  co_await NextFrame();
  armature_->Play(FadeAnim(), 1);
}

// When switching on, the end of text 1 leads to the lit loop, text 3; when switching off, text 2
// leads to the dark loop, text 0. Only then are taps accepted again.
void CathedralTopLight_CB::OnAnimationComplete(const std::string& animation) {
  if (animation != FadeAnim()) return;
  armature_->FadeIn(FadedAnim());
  switching_ = false;
}

const std::string& CathedralTopLight_CB::FadeAnim() const {
  return CustomBehaviourCfg.relatedStrVals.at(ShowState() ? kSwitchingOn : kSwitchingOff);
}

const std::string& CathedralTopLight_CB::FadedAnim() const {
  return CustomBehaviourCfg.relatedStrVals.at(ShowState() ? kLitLoop : kDarkLoop);
}

void MakeuproomButterflyLight_CB::SetUp() {
  ClickChangeLightIntensity_CB::SetUp();
  animator_ = At<Animator>();
  WaitHandle::StartAfterFrames(Random().Range(1, kLatestStartFrame + 1),
                               Bind(this, [this] { animator_->SetEnabled(true); }));
}

void MakeuproomButterflyLight_CB::ChangeStat(bool lit) {
  ClickChangeLightIntensity_CB::ChangeStat(lit);
  // Flips the animator from its own present state and does not look at `lit`.
  animator_->SetEnabled(!animator_->IsEnabled());
}

}  // namespace kivo
