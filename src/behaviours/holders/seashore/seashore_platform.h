#pragma once

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

class Animator;
class AudioClipBase;

// The stage. A tap on its backdrop shows the next picture, and one on a loudspeaker switches the
// music, all the loudspeakers and the two effects together.
class KivoHolderSeashorePlatform final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;
  void Dispose() override;
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override {
    return !GetHolderFilterCondition(current.value);
  }
  // Pauses the music but leaves the switch on, so that it goes on at the next visit.
  void StateReset() override { PauseMusic(); }

 private:
  // A loudspeaker.
  struct SoundItem {
    explicit SoundItem(Node& root);
    void Show(bool playing) const;

    Handle<Collider2D> colTrigger;
    Handle<Animator> amtSound;
    Handle<Node> goRing;
  };

  void OnClickHandle(const KivoGesture& gesture);
  void ShowNextBackdrop();
  void UpdateSoundHandle(bool on);
  void ShowSwitch() const;
  void PlayMusic();
  void PauseMusic();

  std::vector<SoundItem> Sounds;
  Handle<Collider2D> colBgCollider;
  Handle<AudioClipBase> soundClip;
  std::size_t curbgInd = 0;
  // The one switch of the music, the loudspeakers and the effects.
  bool animState = false;
};

}  // namespace kivo
