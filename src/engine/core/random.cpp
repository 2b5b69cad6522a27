/*
 * Steps a 64-bit state and mixes it into a number, which the Range methods reduce to their bounds;
 * equal seeds and calls give equal results.
 */
#include "engine/core/random.h"

#include "engine/core/immortal.h"
#include "engine/core/math.h"

namespace kivo {

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow an int, for example from -2000000000 to 2000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  constexpr std::uint32_t kSteps = (1 << 24) - 1;  // What a float holds exactly.
  return Lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

RandomSource& Random() { return Immortal<RandomSource>(); }

}  // namespace kivo
