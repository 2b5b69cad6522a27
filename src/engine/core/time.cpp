#include "engine/core/time.h"

#include <algorithm>

namespace kivo {
namespace {

// After a stall things carry on from where they were instead of jumping.
constexpr double kLongestStep = 0.1;

int frameCount = 0;
double deltaTime = 0;
double gameTime = 0;
double realTime = 0;

}  // namespace

int Time::FrameCount() { return frameCount; }
float Time::DeltaTime() { return static_cast<float>(deltaTime); }
double Time::Now() { return gameTime; }
double Time::RealTime() { return realTime; }

void Time::Advance(double realSeconds) {
  ++frameCount;
  deltaTime = std::min(realSeconds, kLongestStep);
  gameTime += deltaTime;
  realTime += realSeconds;
}

}  // namespace kivo
