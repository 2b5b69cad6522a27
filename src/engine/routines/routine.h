#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace kivo {

class RunningRoutine;

// The return type of a coroutine that the frame loop resumes. It does nothing until it is given to
// StartRoutine, or awaited by another routine, in which it runs inline and costs no extra frame.
// Take parameters by value and never make a capturing lambda a routine: both outlive the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().running = caller.promise().running;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().fault) std::rethrow_exception(frame_.promise().fault);
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine can wait for. Every wait lasts at least until the next frame, or this one's end.
struct Wait {
  enum class Kind { GameSeconds, RealSeconds, EndOfFrame };

  Kind kind = Kind::GameSeconds;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiting) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// Resumes after the frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Asks now and then once a frame. Capture only `this`, references and plain values: GCC 12
// destroys other captures twice when the lambda is written inside a co_await expression.
Routine WaitUntil(std::function<bool()> condition);

// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<Object> running) : running_(running) {}

  bool IsRunning() const;
  // Harmless on an ended or unset routine. One that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Handle<Object> running_;
};

// `co_await ThisRoutine()` does not wait; it gives the handle of the routine that is running.
struct ThisRoutine {
  RoutineHandle handle;

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Frame asking);
  RoutineHandle await_resume() const { return handle; }
};

// Runs the routine up to its first wait now. It ends with its owner.
RoutineHandle StartRoutine(const Object* owner, Routine routine);

// Stops every routine of one owner.
void StopRoutines(const Object* owner);

// For the frame loop.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

}  // namespace kivo
