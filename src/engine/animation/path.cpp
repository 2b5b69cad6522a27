/*
 * Measures a line through points by short straight steps, so that equal fractions cover nearly
 * equal distances. The constructor tabulates the distance to each sample; At searches that table
 * and hands AtSample a position between two samples.
 */
#include "engine/animation/path.h"

#include <algorithm>
#include <cmath>

namespace kivo {
namespace {

constexpr int kSamplesPerSegment = 10;
constexpr float kLookAhead = 0.001f;

}  // namespace

Path::Path(std::vector<Vec3> points, PathType type) : points_(std::move(points)), type_(type) {
  // A point given twice would put a small loop into the curve.
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  // A single point leaves just this zero, and At then returns that point without reaching
  // AtSample.
  distances_.push_back(0);
  for (size_t i = 0; i < (points_.size() - 1) * kSamplesPerSegment; ++i) {
    distances_.push_back(distances_.back() + glm::distance(AtSample(i), AtSample(i + 1)));
  }
}

Vec3 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * distances_.back();
  const auto next = std::ranges::upper_bound(distances_, distance);
  if (next == distances_.end()) return points_.back();
  const auto last = next - 1;
  // The first entry is 0 and the distance is not negative, so an entry before `next` exists, and
  // the two differ. On a straight segment 10 long, a fraction of 0.25 is distance 2.5 and sample
  // 2.5.
  return AtSample((last - distances_.begin()) + (distance - *last) / (*next - *last));
}

float Path::HeadingAt(float fraction) const {
  // Held back at the end so that there is still path ahead to measure the direction from.
  const float from = std::min(fraction, 1 - kLookAhead);
  const Vec3 ahead = At(from + kLookAhead) - At(from);
  return Degrees(std::atan2(ahead.y, ahead.x));
}

Vec3 Path::AtSample(float sample) const {
  const size_t lastSegment = points_.size() - 2;
  // The last sample would start a segment that does not exist. With three points, sample 20 gives
  // 2, is held to 1, and t becomes 1.
  const size_t i = std::min(static_cast<size_t>(sample / kSamplesPerSegment), lastSegment);
  const float t = sample / kSamplesPerSegment - i;
  const Vec3 from = points_[i];
  const Vec3 to = points_[i + 1];
  if (type_ == PathType::Linear) return Lerp(from, to, t);

  // At each point the curve runs parallel to the line between that point's neighbours.
  const Vec3 leaving = i > 0 ? (to - points_[i - 1]) / 2.f : to - from;
  const Vec3 arriving = i < lastSegment ? (points_[i + 2] - from) / 2.f : to - from;
  // The second term vanishes at t = 0 and t = 1, so the curve passes through every point.
  return Lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace kivo
