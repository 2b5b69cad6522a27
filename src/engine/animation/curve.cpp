#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace kivo {

Curve::Curve(std::vector<Key> keys, Shape shape) : keys_(std::move(keys)), shape_(shape) {
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Spread(const std::vector<float>& values, Shape shape) {
  const size_t spans = shape.kind == Shape::Kind::Step ? values.size() : values.size() - 1;
  std::vector<Key> keys;
  for (const float value : values) {
    keys.push_back({static_cast<float>(keys.size()) / std::max<size_t>(spans, 1), value});
  }
  return {std::move(keys), shape};
}

float Curve::At(float time) const {
  const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (next == 0) return keys_.front().value;
  const Key& from = keys_[next - 1];
  if (next == keys_.size() || shape_.kind == Shape::Kind::Step) return from.value;

  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (shape_.kind == Shape::Kind::Eased) {
    return std::lerp(from.value, to.value, Eased(shape_.ease, t));
  }
  // A cubic with the given slopes at both keys.
  const float left = 1 - t;
  return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * left * (SlopeAt(next - 1) * left - SlopeAt(next) * t);
}

// Level at the ends and where the motion turns; elsewhere the harmonic mean of both sides, which
// is never steep enough to overshoot.
float Curve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == keys_.size()) return 0;
  const auto slope = [](const Key& a, const Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
  };
  const float before = slope(keys_[index - 1], keys_[index]);
  const float after = slope(keys_[index], keys_[index + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace kivo
