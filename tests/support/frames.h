#pragma once

#include <cmath>

#include "engine/scene/frame_loop.h"

namespace kivo {

// Runs the frame loop at sixty frames a second.
inline void StepFrames(int frames = 1) {
  for (int i = 0; i < frames; ++i) FrameLoop::Step(1.0 / 60);
}
inline void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * 60))); }

}  // namespace kivo
