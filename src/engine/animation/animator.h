#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/routines/routine.h"
#include "engine/scene/actor.h"

namespace kivo {

struct Clip;
class ClipPlayer;

// A keyframe state machine over the nodes below it. It stands still while inactive or disabled,
// and keeps its state and a pending trigger meanwhile. Template "animator": see content/MOTION.md.
class Animator final : public Actor {
 public:
  Animator();
  ~Animator() override;

  // Enters the trigger's state from its start at the next step, from any state. Of two triggers
  // before a step the later holds. An unknown trigger is reported as a fault.
  void SetTrigger(std::string_view trigger);
  // The same, by the name of the state.
  void Play(std::string_view state);

  // The current state; a pending trigger does not count yet. Empty when there is none.
  std::string_view State() const;
  bool IsIn(std::string_view state) const { return State() == state; }
  // How many times over the current state has played: 1 or more once it has reached its end.
  float NormalizedTime() const;
  // Whether `state` is current and has reached its end.
  bool Finished(std::string_view state) const { return IsIn(state) && NormalizedTime() >= 1; }

  // Unseen, it plays on but leaves its nodes as they are; seen again, they show where it is.
  void SetSeen(bool seen);

  // The named events of its clips.
  Signal<const std::string&> OnEvent;

  void Load(const Fields& fields) override;
  void Animate() override;

 private:
  friend Routine PlayUntil(Handle<Animator> animator, std::string trigger, float share);

  std::unique_ptr<ClipPlayer> player_;
  OrderedMap<std::string, const Clip*> aliases_;
  const Clip* pending_ = nullptr;
};

// Sets the trigger and waits until its state has played that share of its length, or another has
// replaced it. The state that stands before the trigger applies never counts, be it the same.
Routine PlayUntil(Handle<Animator> animator, std::string trigger, float share);
// The same, to the end.
Routine PlayToEnd(Handle<Animator> animator, std::string trigger);

}  // namespace kivo
