#include "host/util/wait_handle.h"

#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace kivo {
namespace {

// Frame times do not add up exactly; without the slack a wait could last a frame too long.
constexpr double kSlack = 1e-6;

Handle<WaitHandle> instance;

}  // namespace

void WaitHandle::StartAfterFrames(int frames, Delegate<void()> action) {
  instance->allFrameWaits_.push_back(
      {static_cast<double>(Time::FrameCount()), static_cast<double>(frames), std::move(action)});
}

void WaitHandle::StartAfterSeconds(float seconds, Delegate<void()> action) {
  instance->allSecondsWaits_.push_back({Time::RealTime(), seconds, std::move(action)});
}

void WaitHandle::Awake() { instance = this; }

void WaitHandle::Update() {
  RunThoseOver(allFrameWaits_, Time::FrameCount());
  RunThoseOver(allSecondsWaits_, Time::RealTime());
}

void WaitHandle::RunThoseOver(std::vector<DWaitData>& waits, double now) {
  // By index: an action may add waits, which are then tested in this same step.
  for (std::size_t i = 0; i < waits.size();) {
    if (now - waits[i].startIndex + kSlack < waits[i].duration) {
      ++i;
      continue;
    }
    const Delegate<void()> action = std::move(waits[i].finishHandle);
    waits.erase(waits.begin() + i);
    Guarded(action);
  }
}

}  // namespace kivo
