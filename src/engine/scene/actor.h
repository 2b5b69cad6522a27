#pragma once

#include "engine/scene/component.h"

namespace kivo {

// A component that the frame loop calls while it is active and enabled, in order of creation. A
// step that an actor does not override is not called again once it has been called once.
class Actor : public Component {
 public:
  enum class Step { Update, Animate, LateUpdate, OnGui, Count };

  Actor();
  ~Actor() override;

  // Once, before its first Update.
  virtual void Start() {}
  virtual void Update() { Skip(Step::Update); }
  // After tweens and routines: the place for animators and particles.
  virtual void Animate() { Skip(Step::Animate); }
  // After everything has moved: the place for layout.
  virtual void LateUpdate() { Skip(Step::LateUpdate); }
  virtual void OnGui() { Skip(Step::OnGui); }
  virtual void OnFocus(bool /*focused*/) {}

  // Whether the frame loop passes it by in that step.
  bool Skips(Step step) const { return (skipped_ & Bit(step)) != 0; }

 private:
  friend class FrameLoop;

  static void StartAll();
  static void CallAll(Step step);
  static void TellFocus(bool focused);

  static unsigned Bit(Step step) { return 1U << static_cast<unsigned>(step); }
  void Skip(Step step);

  bool started_ = false;
  unsigned skipped_ = 0;  // A bit for each Step.
};

}  // namespace kivo
