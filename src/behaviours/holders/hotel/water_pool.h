#pragma once

#include <optional>

#include "behaviours/holders/common/area_dropper.h"
#include "host/audio/audio_module.h"

namespace kivo {

// Things float on it, and it laps the louder the nearer the camera is. A petal that is dragged over
// "trigger" or "trigger2" strews "petal_t" and "petal_b" with its own kind.
class KivoHolderWaterpool final : public KivoHolderAreaDropper {
 public:
  // The distances at which the water is at its loudest, and no longer heard.
  static constexpr Vec2 SoundDecayRange{0, 20};

  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;

  // Falls silent at once, not at the next step of its volume: the hotel may be parked before that,
  // and a parked location takes no steps.
  void StateReset() override {
    ifHangUp = true;
    FollowCameraWithSound();
  }

 private:
  void FollowCameraWithSound();
  std::optional<bool> OnPetal(KivoIndex petal, int petalId, Handle<Collider2D> touched);

  LoopingSound floatingClip;
  bool ifHangUp = false;  // The hotel has been left.
};

}  // namespace kivo
