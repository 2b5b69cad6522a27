#pragma once

#include "engine/core/signal.h"
#include "engine/routines/routine.h"
#include "engine/scene/actor.h"

namespace kivo {

// The main scene's per-frame hook, for objects that are not components:
//   FrameHelper::Instance().OnUpdate.Add(Bind(this, &Swing::Step));
class FrameHelper final : public Actor {
 public:
  // Throws before the main scene exists.
  static FrameHelper& Instance();
  // Null before the main scene exists.
  static FrameHelper* InstanceHelper();

  // Starts a routine that belongs to nothing shorter-lived than the main scene. One that touches
  // an object should belong to that object instead: StartRoutine(owner, routine).
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(RoutineHandle routine) { routine.Stop(); }
  static void StopAllRoutines();

  void Awake() override;
  void Update() override;

  // For Extensions::Invoke.
  void InvokeHandle() const { InvokeHandler(); }
  Delegate<void()> InvokeHandler;

  Signal<> OnUpdate;
  // Real seconds between the last two frames.
  float realDeltaTime = 0;

 private:
  double realTime_ = 0;
};

}  // namespace kivo
