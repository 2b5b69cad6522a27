#pragma once

#include <vector>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Armature;
class ParticleSystem;

// A flag that waves, and gives a flourish when tapped.
class CathedralFlag_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr const char* IDLE_ANIM = "hd";
  static constexpr const char* CLICK_ANIM = "dj1";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClickHandle();
  void OnAnimationEventHandler(const std::string& finished);

  Handle<Armature> dbAnim;
  bool ifClickable = true;
};

// The organ. Each tap starts or stops the notes that rise from its pipes.
class CathedralPipes_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  bool EffState() const { return effState; }

 private:
  void ChangeEffState(bool on);

  std::vector<Handle<ParticleSystem>> goEff;
  bool effState = false;
};

// The shower of petals that celebrates the opening of the cage.
class CathedralScreenEff_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr float kShowerSeconds = 20;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  Routine EffectRoutine();

  Handle<ParticleSystem> psEff;
};

}  // namespace kivo
