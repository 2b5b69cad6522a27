#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// For a unit that is only there to be seen.
class DoNothing_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
};

// Each tap shows the next of three pictures in "target".
class ClickChangeImg_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view ImgPath = "modify/";
  static constexpr std::array TargetImgPath = {"Jt_wu1_7", "Jt_wu1_6", "Jt_wu1_5"};

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void ShowNext();

  Handle<SpriteRenderer> spTarget;
  std::size_t curSpInd = 0;
  std::array<SpriteRef, TargetImgPath.size()> SpriteDict;
};

// An armature that plays the row's first text, and after a tap its second one once. The row's
// numbers are none, or the sounds of that animation's start and end.
class ClickDBAnimState_CB : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 protected:
  virtual void OnClickHandle(KivoGesture& gesture);

 private:
  void OnAnimationComplete(const std::string& animation);
  void PlayRowSound(std::size_t index) const;
  const std::string& LoopAnimation() const { return CustomBehaviourCfg.relatedStrVals.at(0); }
  const std::string& TapAnimation() const { return CustomBehaviourCfg.relatedStrVals.at(1); }

  Handle<Armature> armature_;
  bool ifCanClick = true;
};

// The base of what can be both carried and tapped: a click also ends every drag.
class DragClickEventExt_CB : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 protected:
  // A touch on the unit has ended.
  virtual void TriggerStateHandle(bool /*dragged*/) {}

 private:
  bool ifHasBeenDragged = false;
};

// A tap shows or hides "target".
class DragClickShowHide_CB final : public DragClickEventExt_CB {
 public:
  using DragClickEventExt_CB::DragClickEventExt_CB;
  void SetUp() override;

 private:
  void TriggerStateHandle(bool dragged) override;

  Handle<Node> target;
};

// A tap that is no drag starts or stops the unit's particles.
class ClickPlayEffects_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClick();

  Handle<ParticleSystem> psEff;
  bool ifHasBeenDragged = false;
};

// A tap starts the unit's animators one after another; the next stops them all at once.
class CageStars_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  Routine Switch();
  void StopStars();

  std::vector<Handle<Animator>> animators;
  bool starState = false;
  RoutineHandle switching_;
};

}  // namespace kivo
