/*
 * Maps the share of time gone to the share of the way covered, by named curves. EaseNamed finds
 * the curve for a name and Eased computes it. The curves start at 0 and end at 1, though one
 * passes the end and one turns back on the way.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kivo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Swings about a tenth past the end before it settles.
float Overshoot(float time) {
  // With this value the peak is about 1.1, near time 0.58.
  constexpr float kTension = 1.7f;
  const float left = 1 - time;
  return 1 - left * left * ((kTension + 1) * left - kTension);
}

// A fall followed by three hops, each half as long as the one before.
float Bounce(float time) {
  // One fall of length 1, then hops of 1, 0.5 and 0.25. Time 0.6 gives 1.65, which is 0.65 into
  // the first hop, and the result is 1 - 0.65 * 0.35, about 0.77.
  constexpr float kLengthInFalls = 2.75f;
  float at = time * kLengthInFalls;
  if (at < 1) return at * at;
  at -= 1;
  float hop = 1;
  for (; at > hop && hop > 0.25f; hop /= 2) at -= hop;
  return 1 - at * (hop - at);
}

}  // namespace

float Eased(Ease ease, float time) {
  // Pins both ends exactly, where sine and cosine could be off by rounding.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  const float left = 1 - time;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InCubic:
      return time * time * time;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InSine:
      return 1 - std::cos(time * kPi / 2);
    case Ease::OutSine:
      return std::sin(time * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(time * kPi)) / 2;
    case Ease::OutBack:
      return Overshoot(time);
    case Ease::OutBounce:
      return Bounce(time);
  }
  return time;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear},      {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
      {"inCubic", Ease::InCubic},    {"outCubic", Ease::OutCubic},   {"inSine", Ease::InSine},
      {"outSine", Ease::OutSine},    {"inOutSine", Ease::InOutSine}, {"outBack", Ease::OutBack},
      {"outBounce", Ease::OutBounce}};
  for (const auto& [known, ease] : kNames) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace kivo
