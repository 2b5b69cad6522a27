/*
 * Awake registers the component that the static calls reach, and Update measures the frame's real
 * time before it raises OnUpdate, so listeners already read the new realDeltaTime.
 */
#include "host/util/frame_helper.h"

#include "engine/core/time.h"

namespace kivo {
namespace {

Handle<FrameHelper> instance;

}  // namespace

FrameHelper& FrameHelper::Instance() { return *instance; }

FrameHelper* FrameHelper::InstanceHelper() { return instance.Get(); }

RoutineHandle FrameHelper::StartRoutine(Routine routine) {
  return kivo::StartRoutine(&Instance(), std::move(routine));
}

void FrameHelper::StopAllRoutines() { StopRoutines(&Instance()); }

void FrameHelper::Awake() {
  instance = this;
  // Otherwise the first Update would measure from zero.
  realTime_ = Time::RealTime();
}

void FrameHelper::Update() {
  const double now = Time::RealTime();
  realDeltaTime = static_cast<float>(now - realTime_);
  realTime_ = now;
  OnUpdate();
}

}  // namespace kivo
