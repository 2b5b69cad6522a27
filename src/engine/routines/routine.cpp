/*
 * Runs coroutines across frames. StartRoutine puts one into a shared list as a RunningRoutine and
 * runs it to its first wait. A Wait, however deeply nested in awaited routines, records its frame
 * and due time there, and the two Resume functions continue from that frame once it is ready.
 * Ended and stopped routines are only retired at first; the end-of-frame pass takes them off the
 * list, so indices hold while routines run.
 */
#include "engine/routines/routine.h"

#include <memory>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace kivo {

// A started routine with the routines it awaits. Retired when it ends or is stopped.
class RunningRoutine : public Object {
 public:
  RunningRoutine(const Object* owner, Routine routine)
      : owner_(owner), routine_(std::move(routine)), innermost_(routine_.frame_) {
    routine_.frame_.promise().running = this;
  }

  bool IsRunning() const { return !IsRetired() && owner_.IsLive(); }
  bool BelongsTo(const Object* owner) const { return owner_ == owner; }

  void Suspend(Routine::Frame innermost, Wait wait) {
    innermost_ = innermost;
    // Set before dueAt_, because Clock() chooses game or real time by it. WaitSeconds(0.5) at game
    // time 10 is due at 10.5.
    waitingFor_ = wait.kind;
    suspendedInFrame_ = Time::FrameCount();
    dueAt_ = Clock() + wait.seconds;
  }

  bool WaitsForEndOfFrame() const { return waitingFor_ == Wait::Kind::EndOfFrame; }

  bool IsDue() const {
    // Steps of 1/60 s do not add up exactly; without the slack a wait could last a frame too long.
    constexpr double kSlack = 1e-6;
    // The frame check holds back a wait of zero seconds: one begun in frame 7 resumes in frame 8
    // at the earliest.
    return !WaitsForEndOfFrame() && suspendedInFrame_ < Time::FrameCount() &&
           Clock() + kSlack >= dueAt_;
  }

  void Resume() {
    if (!IsRunning()) return;
    innermost_.resume();
    // Asks the outermost frame, since innermost_ may belong to an awaited routine that has ended
    // and been destroyed during the resume.
    if (!routine_.frame_.done()) return;
    Retire();
    // Rethrows whatever escaped the routine, inside Guarded.
    Guarded([&] { routine_.await_resume(); });
  }

 private:
  double Clock() const {
    return waitingFor_ == Wait::Kind::RealSeconds ? Time::RealTime() : Time::Now();
  }

  Handle<const Object> owner_;
  // Must stay declared before innermost_, whose initialiser reads the frame from it.
  Routine routine_;
  Routine::Frame innermost_;
  Wait::Kind waitingFor_ = Wait::Kind::GameSeconds;
  int suspendedInFrame_ = 0;
  double dueAt_ = 0;
};

namespace {

using Routines = std::vector<std::unique_ptr<RunningRoutine>>;

Routines& routines() { return Immortal<Routines>(); }

void ResumeThose(bool (RunningRoutine::*isReady)() const) {
  // By index, and only those that stood at the start: a routine may start others.
  for (std::size_t i = 0, count = routines().size(); i < count; ++i) {
    RunningRoutine& routine = *routines()[i];
    if ((routine.*isReady)()) routine.Resume();
  }
}

}  // namespace

void Wait::await_suspend(Routine::Frame waiting) const {
  waiting.promise().running->Suspend(waiting, *this);
}

bool ThisRoutine::await_suspend(Routine::Frame asking) {
  handle = RoutineHandle(asking.promise().running);
  // Returning false carries on at once, with the handle already stored for await_resume.
  return false;
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
  return running_ && static_cast<const RunningRoutine&>(*running_).IsRunning();
}

void RoutineHandle::Stop() const {
  if (running_) running_->Retire();
}

RoutineHandle StartRoutine(const Object* owner, Routine routine) {
  // The reference stays good if the first run starts other routines and the list grows, as each
  // object has its own allocation.
  RunningRoutine& running =
      *routines().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  running.Resume();
  return RoutineHandle(running);
}

void StopRoutines(const Object* owner) {
  for (const auto& routine : routines()) {
    if (routine->BelongsTo(owner)) routine->Retire();
  }
}

void ResumeRoutines() { ResumeThose(&RunningRoutine::IsDue); }

void ResumeEndOfFrameRoutines() {
  ResumeThose(&RunningRoutine::WaitsForEndOfFrame);
  for (auto& routine : routines()) {
    // Also catches routines whose owner is gone, which were never retired. Moving one out leaves a
    // null for the erase below.
    if (!routine->IsRunning()) FreeAtEndOfFrame(std::move(routine));
  }
  std::erase(routines(), nullptr);
}

}  // namespace kivo
