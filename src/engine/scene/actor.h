#pragma once

#include "engine/scene/component.h"

namespace kivo {

// A component that the frame loop calls while it is active and enabled, in order of creation.
class Actor : public Component {
 public:
  Actor();
  ~Actor() override;

  // Once, before its first Update.
  virtual void Start() {}
  virtual void Update() {}
  // After tweens and routines: the place for animators and particles.
  virtual void Animate() {}
  // After everything has moved: the place for layout.
  virtual void LateUpdate() {}
  virtual void OnGui() {}
  virtual void OnFocus(bool /*focused*/) {}

 private:
  friend class FrameLoop;

  static void StartAll();
  static void CallAll(void (Actor::*step)());
  static void TellFocus(bool focused);

  bool started_ = false;
};

}  // namespace kivo
