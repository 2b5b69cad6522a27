#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/delegate.h"

namespace kivo {

class RunningTween;

// Refers to a change over time; tweens.h has the calls that start one. A tween reads its start
// value at its first step and ends silently with its owner or its target. Dropping the handle does
// not stop it, and every call is harmless on an unset or ended tween.
//
//   slide_ = TweenLocalY(this, door, 3, 0.5f).SetEase(Ease::OutCubic).OnComplete([this] { ... });
class Tween {
 public:
  static constexpr int kForever = -1;

  // Writes the state for a progress from 0 to 1.
  using Apply = std::function<void(float progress)>;

  Tween() = default;

  // The general form: at the first step `begin` reads the start state and says how to go on.
  static Tween Start(const Object* owner, const Object* target, float seconds,
                     std::function<Apply()> begin);
  // An empty sequence, to Append to.
  static Tween Sequence(const Object* owner);

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  // How many passes it makes, each from the same start; or kForever.
  Tween SetLoops(int passes) const;
  // Called after every step, the last included.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // Makes a tween that was just started the next part of this sequence.
  Tween Append(Tween part) const;
  Tween AppendInterval(float seconds) const;

  bool IsRunning() const;
  // Ends it where it is, without a word.
  void Kill() const;
  // Ends it now with its end value and its callbacks. One that loops for ever is just killed.
  void Complete() const;

  // The same tween, running or not.
  bool operator==(const Tween& other) const { return running_.Id() == other.running_.Id(); }

 private:
  explicit Tween(Handle<RunningTween> running) : running_(running) {}

  Handle<RunningTween> running_;
};

}  // namespace kivo
