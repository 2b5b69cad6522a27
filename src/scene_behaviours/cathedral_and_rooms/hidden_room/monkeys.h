#pragma once

#include "engine/animation/armature.h"
#include "engine/core/ordered_map.h"
#include "host/audio/audio_module.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A tap starts or stops a monkey's dance. While all of them dance the band plays; the first monkey
// that was built leads it.
class HiddenRoomMonkey_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view HD_ANIM_NAME = "hd";  // At rest.
  static constexpr std::string_view DJ_ANIM_NAME = "dj";  // Dancing.
  static constexpr int TargetAudioId = 0;
  static constexpr float FADE_DURATION = 0.4f;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void StateReset() override { audioClip.Stop(); }
  void Dispose() override;

  bool MonkeyState() const { return monkeyState; }

 private:
  void ChangeMonkeyState(bool dancing);
  void LeadTheBand();
  void UpdateMonkeyState();

  static inline OrderedMap<KivoIndex, bool> AllMonkeyStat;
  static inline KivoIndex FirstInd;

  Handle<Armature> dbAnim;
  bool monkeyState = false;
  // These two are the first monkey's alone.
  bool ifCanValidate = false;  // All monkeys have been built.
  LoopingSound audioClip;
};

}  // namespace kivo
