/*
 * Drives a frame through signals, actors and routines in a fixed order. The clock advances first
 * because the routines' due times are checked against it, and disposed objects are freed both
 * before drawing and after the end-of-frame routines.
 */
#include "engine/scene/frame_loop.h"

#include <array>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/routines/routine.h"
#include "engine/scene/actor.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

struct Hooks {
  std::array<Signal<>, static_cast<int>(FrameLoop::Phase::Count)> phases;
  Signal<bool> focusChanged;
};

// Freeing one thing may dispose another.
void FreeDisposed() {
  // The nodes get their turn only when no retired object was freed, and the loop ends once neither
  // call reports any work.
  while (FreeRetiredObjects() || Node::FreeDestroyed()) {
  }
}

}  // namespace

void FrameLoop::Step(double realSeconds) {
  Time::Advance(realSeconds);
  On(Phase::Input)();
  Actor::StartAll();
  Actor::CallAll(Actor::Step::Update);
  On(Phase::Tweens)();
  ResumeRoutines();
  Actor::CallAll(Actor::Step::Animate);
  Actor::CallAll(Actor::Step::LateUpdate);
  On(Phase::Late)();
  Actor::CallAll(Actor::Step::OnGui);
  FreeDisposed();
  On(Phase::Draw)();
  ResumeEndOfFrameRoutines();
  FreeDisposed();
}

Signal<>& FrameLoop::On(Phase phase) { return Immortal<Hooks>().phases[static_cast<int>(phase)]; }

void FrameLoop::SetFocus(bool focused) {
  OnFocusChanged()(focused);
  Actor::TellFocus(focused);
}

Signal<bool>& FrameLoop::OnFocusChanged() { return Immortal<Hooks>().focusChanged; }

}  // namespace kivo
