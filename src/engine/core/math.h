#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kivo {

// Write `Vec2 v{}`: a bare `Vec2 v` is uninitialised. A Vec3 converts to a Vec2 by dropping z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// Straight (not premultiplied) colour, each channel from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// An axis-aligned box.
struct Rect {
  Vec2 min{}, max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// A 2D affine map: the images of the two unit axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  // The upright box round the image of `box`.
  Rect operator*(const Rect& box) const {
    return Rect::Around(*this * box.Centre(),
                        glm::abs(x * box.Size().x) + glm::abs(y * box.Size().y));
  }
  // False when a zero scale has flattened the plane.
  bool IsInvertible() const;
  // The reverse map. A flattened map is treated as a plain move, so that nothing becomes NaN.
  Affine Inverse() const;
};

// From a at t = 0 to b at t = 1; t is not clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
constexpr Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Unlike std::clamp this is defined for low > high, where low wins below it and high otherwise.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

// Equal but for float rounding.
bool Approximately(float a, float b);

// The unit vector along v, or zero for a zero v.
Vec2 Normalized(Vec2 v);

// v turned counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);

// The z of the 3D cross product: positive where b lies counter-clockwise of a.
float Cross(Vec2 a, Vec2 b);

// The turn from one direction to another, counter-clockwise positive, from -180 to 180 degrees.
float SignedAngle(Vec2 from, Vec2 to);

// The same angle in [0, 360).
float WrapDegrees(float degrees);

// One step of a critically damped spring that nears its target in about smoothTime seconds and
// never overshoots it. `velocity` carries the state from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace kivo
