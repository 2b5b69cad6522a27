/*
 * Changes the backdrop on taps and runs the music by an event. A tap on a loudspeaker only
 * dispatches the wanted state; UpdateSoundHandle receives it, stores it in animState, and updates
 * the display and the clip. The clip is created when first needed, then paused and resumed until
 * Dispose stops it.
 */
#include "behaviours/holders/seashore/seashore_platform.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"

namespace kivo {
namespace {

constexpr const char* kBackdropFolder = "images/kivoscene/seashore/";
constexpr std::array SpArr = {"Hai_cbg_1", "Hai_cbg_2", "Hai_cbg_3", "Hai_cbg_4"};
constexpr int kStageMusic = 25006;

void Switch(bool on) { Events().dispatch(HVGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND, on); }

}  // namespace

KivoHolderSeashorePlatform::SoundItem::SoundItem(Node& root)
    : colTrigger(root.GetInChildren<Collider2D>(Inactive::Include)),
      amtSound(root.At<Animator>("sound")),
      goRing(root.At("ring")) {}

void KivoHolderSeashorePlatform::SoundItem::Show(bool playing) const {
  amtSound->SetTrigger(playing ? "play" : "idle");
  goRing->SetActive(playing);
}

void KivoHolderSeashorePlatform::SetUp() {
  KivoHolderAreaDropper::SetUp();
  colBgCollider = At<Collider2D>("bgcollider");
  for (const auto& speaker : At("sounds").Children()) Sounds.emplace_back(*speaker);
  // Draws the off state now, since UpdateSoundHandle redraws only when the state changes.
  ShowSwitch();

  WhenClicked(&KivoHolderSeashorePlatform::OnClickHandle);
  Listen(HVGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND,
         &KivoHolderSeashorePlatform::UpdateSoundHandle);
  // Sends the stored state again at each load, which resumes music that StateReset paused while
  // the switch was on.
  OnEveryLoad([this] { Switch(animState); });
}

void KivoHolderSeashorePlatform::Dispose() {
  KivoHolderAreaDropper::Dispose();
  // There is no clip if the music was never switched on.
  if (soundClip) Audio().StopSound(soundClip);
}

void KivoHolderSeashorePlatform::OnClickHandle(const KivoGesture& gesture) {
  if (gesture.IsOn(colBgCollider)) ShowNextBackdrop();
  const auto tapped = [&](const SoundItem& speaker) { return gesture.IsOn(speaker.colTrigger); };
  if (std::ranges::any_of(Sounds, tapped)) Switch(!animState);
}

void KivoHolderSeashorePlatform::ShowNextBackdrop() {
  // The index goes up before it is used: from 0, the first tap gives 1, "Hai_cbg_2", and the
  // fourth gives 4 % 4 = 0, "Hai_cbg_1".
  const char* picture = SpArr[++curbgInd % SpArr.size()];
  At<SpriteRenderer>("bg").SetSprite(Sprite::Load(std::string(kBackdropFolder) + picture));
}

void KivoHolderSeashorePlatform::UpdateSoundHandle(bool on) {
  // An unchanged state skips the redraw but still reaches the music below, because the clip can be
  // paused while the switch is on.
  if (std::exchange(animState, on) != on) ShowSwitch();
  if (on) {
    PlayMusic();
  } else {
    PauseMusic();
  }
}

void KivoHolderSeashorePlatform::ShowSwitch() const {
  At("l_eff").SetActive(animState);
  At("r_eff").SetActive(animState);
  for (const SoundItem& speaker : Sounds) speaker.Show(animState);
}

void KivoHolderSeashorePlatform::PlayMusic() {
  if (soundClip) {
    soundClip->Play();
  } else {
    soundClip = Audio().PlaySound(kStageMusic, nullptr, EAudioFinHandleType::Circulate);
  }
}

void KivoHolderSeashorePlatform::PauseMusic() {
  if (soundClip) soundClip->Pause();
}

}  // namespace kivo
