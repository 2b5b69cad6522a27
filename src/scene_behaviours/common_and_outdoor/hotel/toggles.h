#pragma once

#include <vector>

#include "engine/animation/particle_system.h"
#include "host/audio/audio_module.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A tap changes between the looks "off" and "on". The row's numbers are the sounds of going on and
// of going off.
class HotelCurtain_CB : public KivoCustomDecoratorBase {
 public:
  enum class ECurtainState { Invalid, On, Off };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  ECurtainState CurtainState() const { return curtainState; }
  void SetCurtainState(ECurtainState state);

 protected:
  // The first load of its scene.
  virtual void OnSceneLoadedHandle() { SetCurtainState(ECurtainState::Off); }
  virtual void OnClickCurtainHandle(KivoGesture& gesture);
  virtual void ChangeCurtainState(ECurtainState target);

 private:
  Handle<Node> goOn, goOff;
  ECurtainState curtainState = ECurtainState::Invalid;
  bool ifInit = false;
};

// A drawer that shows the unit named by the row's `relatedIntVal` only while it is open.
class HotelDrawerCover_CB final : public HotelCurtain_CB {
 public:
  using HotelCurtain_CB::HotelCurtain_CB;

 private:
  void OnSceneLoadedHandle() override;
  void ChangeCurtainState(ECurtainState target) override;

  Handle<IKivoUnit> relatedHolder;
};

// A drawer with a scroll in it, "on/roll", which unrolls to a picture hint.
class HotelDrawerRight_CB final : public HotelCurtain_CB {
 public:
  using HotelCurtain_CB::HotelCurtain_CB;
  void SetUp() override;

 private:
  void OnClickCurtainHandle(KivoGesture& gesture) override;

  Handle<Collider2D> colRoll, colOn, colOff;
};

// A tap turns the water, which is the unit's particles, on or off.
class HotelStopcock_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  // The water runs on, unheard.
  void StateReset() override { waterClip.Stop(); }

 private:
  void ChangeWaterState(bool running);

  std::vector<Handle<ParticleSystem>> waterEffs;
  bool waterstate = false;
  LoopingSound waterClip;
};

}  // namespace kivo
