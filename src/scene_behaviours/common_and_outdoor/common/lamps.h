#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A lamp that a tap switches: its light "target" and its particles. It starts lit if the row's
// `relatedIntVal` is 1. It reports to the light receivers, which must have been built before it.
class ClickChangeLightIntensity_CB : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view TARGET_NODE_NAME = "target";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  // Whether it is lit.
  bool ShowState() const { return showState; }

 protected:
  virtual void InitNodes();
  // Takes the look that it starts with.
  virtual void InitLightState() { ShowLight(showState); }
  // Takes the look of a lit or a dark lamp.
  virtual void ShowLight(bool lit);
  // Switches it, and tells the receivers.
  virtual void ChangeStat(bool lit);
  virtual void ClickHandle() { ChangeStat(!showState); }

  void PlayParticles(bool playing);

  Handle<Node> ChangeStatObj;
  std::vector<Handle<ParticleSystem>> psEffs;

 private:
  bool showState = false;
};

// A lamp behind the cathedral's door, which can be reached only while that stands open.
class CathedralHideroomLightCtrl_CB final : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;
  void SetUp() override;

 private:
  void ClickHandle() override;

  bool doorOpen_ = false;
};

// A lamp that is an armature. "hd" is its lit look, "mo" its dark one.
class HotelCenterLight_CB final : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

 private:
  void InitNodes() override;
  void ShowLight(bool lit) override;

  Handle<Armature> armature_;
};

// An armature lamp that takes a while to switch. The row's texts name its four animations: dark,
// switching on, switching off, lit.
class CathedralTopLight_CB final : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

 private:
  void InitNodes() override;
  void InitLightState() override;
  void ShowLight(bool lit) override;
  void ClickHandle() override;

  Routine StartSwitching();
  void OnAnimationComplete(const std::string& animation);
  // The animation that leads to the present state, and the one that follows it.
  const std::string& FadeAnim() const;
  const std::string& FadedAnim() const;

  Handle<Armature> armature_;
  bool switching_ = false;
};

// A lamp, "main/target", whose root's animator stops and starts with each switch.
class MakeuproomButterflyLight_CB final : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;
  void SetUp() override;

 private:
  void InitNodes() override { ChangeStatObj = At("main/target"); }
  void ChangeStat(bool lit) override;

  Handle<Animator> animator_;
};

}  // namespace kivo
