#pragma once

#include <array>

#include "engine/core/math.h"

namespace kivo {

// What two boxes share; of no area when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline bool HasArea(const Rect& box) { return box.min.x < box.max.x && box.min.y < box.max.y; }

inline float AreaOf(const Rect& box) { return HasArea(box) ? box.Size().x * box.Size().y : 0; }

inline bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> Corners(const Rect& box) {
  return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

}  // namespace kivo
