/*
 * Drives three ornaments that keep no progress: SetUp finds their animations or particles and
 * binds a tap or a game event, and the handlers switch between rest and effect.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/ambience.h"

#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "scene_behaviours/first_in.h"

namespace kivo {

void CathedralFlag_CB::SetUp() {
  dbAnim = FirstIn<Armature>(Root());
  dbAnim->OnComplete.Add(Bind(this, &CathedralFlag_CB::OnAnimationEventHandler));
  dbAnim->Play(IDLE_ANIM);
  WhenClicked(&CathedralFlag_CB::OnClickHandle);
}

void CathedralFlag_CB::OnClickHandle() {
  // The exchange tests and clears the flag in one step, so further taps do nothing until
  // CLICK_ANIM has completed.
  if (std::exchange(ifClickable, false)) dbAnim->Play(CLICK_ANIM, 1);
}

void CathedralFlag_CB::OnAnimationEventHandler(const std::string& finished) {
  if (finished != CLICK_ANIM) return;
  dbAnim->FadeIn(IDLE_ANIM);
  ifClickable = true;
}

void CathedralPipes_CB::SetUp() {
  goEff = At("effs").AllInChildren<ParticleSystem>(Inactive::Include);
  WhenClicked([this] { ChangeEffState(!effState); });
  // Goes through the same method as a tap, so that the flag and the particles agree from the
  // start.
  ChangeEffState(false);
}

void CathedralPipes_CB::ChangeEffState(bool on) {
  effState = on;
  for (const auto& effect : goEff) effect->SetPlaying(on);
}

void CathedralScreenEff_CB::SetUp() {
  psEff = FirstIn<ParticleSystem>(Root());
  psEff->Stop();
  Listen(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, [this](bool open) {
    if (open) Run(EffectRoutine());
  });
}

Routine CathedralScreenEff_CB::EffectRoutine() {
  psEff->Play();
  co_await WaitSeconds(kShowerSeconds);
  psEff->Stop();
}

}  // namespace kivo
