#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/actor.h"

namespace kivo {

// The main scene's timer. Each frame it runs the frame waits that are over and then the real-time
// ones, in the order added. An action whose owner has ended is dropped.
//   WaitHandle::StartAfterSeconds(2, Bind(this, &Oven::Ring));
class WaitHandle final : public Actor {
 public:
  // Runs the action in the first step at which that many frames have passed.
  static void StartAfterFrames(int frames, Delegate<void()> action);
  // Runs the action in the first step at which that much real time has passed.
  static void StartAfterSeconds(float seconds, Delegate<void()> action);

  void Awake() override;
  void Update() override;

 private:
  // In frames or in seconds.
  struct DWaitData {
    double startIndex = 0;
    double duration = 0;
    Delegate<void()> finishHandle;
  };

  static void RunThoseOver(std::vector<DWaitData>& waits, double now);

  std::vector<DWaitData> allFrameWaits_;
  std::vector<DWaitData> allSecondsWaits_;
};

}  // namespace kivo
