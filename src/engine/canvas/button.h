#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kivo {

// Something to press. It shrinks a little under the finger, so that a child sees it answer.
class Pressable : public Component, public IPressHandler {
 public:
  void Load(const Fields& fields) override;
  void OnPointerDown(const PointerData&) override;
  void OnPointerUp(const PointerData&) override;

 private:
  float pressedScale_ = 0.92f;
  int fingers_ = 0;
  Vec2 restingScale_{1};
};

// Raises onClick when tapped.
class Button : public Pressable {
 public:
  void OnPointerClick(const PointerData&) override { onClick(); }

  Signal<> onClick;
};

// Switches between on and off when tapped.
class Toggle : public Pressable {
 public:
  void Load(const Fields& fields) override;
  void OnPointerClick(const PointerData&) override { SetIsOn(!isOn_); }

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged if that is a change.
  void SetIsOn(bool on);

  Signal<bool> onValueChanged;

 private:
  void ShowMark();

  bool isOn_ = false;
  Handle<Node> mark_;
};

}  // namespace kivo
