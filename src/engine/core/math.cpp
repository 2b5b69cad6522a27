/*
 * Supplies the plane geometry, angle and spring functions. Most of the care goes into degenerate
 * input: flattened maps, very short vectors and rounding at the edge of a range get a defined
 * result instead of a division by almost nothing.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace kivo {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = Rotated({1, 0}, degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

// The cross product is the signed area of the unit square's image, which is zero once the map is
// flat.
bool Affine::IsInvertible() const { return std::abs(Cross(x, y)) > 1e-20f; }

Affine Affine::Inverse() const {
  Affine inverse;
  if (IsInvertible()) {
    const float determinant = Cross(x, y);
    inverse.x = Vec2(y.y, -x.y) / determinant;
    inverse.y = Vec2(-y.x, x.x) / determinant;
  }
  // Needs the finished axes: with scale 2 and origin (10, 0) it becomes (-5, 0), so that 10 maps
  // back to 0.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000; the tiny floor matters only
  // next to zero.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

Vec2 Rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float SignedAngle(Vec2 from, Vec2 to) {
  // Neither length matters: from (1, 0) to (0, 2) the cross is 2 and the dot 0, giving 90.
  return Degrees(std::atan2(Cross(from, to), glm::dot(from, to)));
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // -90 becomes 270, but a tiny negative angle rounds up to 360 itself, which must read as 0.
  return wrapped < 360 ? wrapped : 0;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The closed form of the spring: gap(t) = (gap + slope * t) * exp(-stiffness * t).
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  // A cubic stands in for the exponential, which would settle a very short smooth time sooner.
  const float x = stiffness * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float gap = current - target;
  const float slope = velocity + stiffness * gap;
  const float nextGap = (gap + slope * deltaTime) * decay;
  // A gap that is zero or has changed sign means the target was met or passed, so the spring stops
  // there.
  if (gap * nextGap <= 0) {
    velocity = 0;
    return target;
  }
  // The slope in time of the closed form above, from the old velocity; it must be set after
  // nextGap has used it through slope.
  velocity = (velocity - stiffness * slope * deltaTime) * decay;
  return target + nextGap;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int axis = 0; axis < 3; ++axis) {
    current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
  }
  return current;
}

}  // namespace kivo
