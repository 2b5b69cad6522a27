#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace kivo {

// A box that may be turned: its sides lie along `along` and across it, from `low` to `high` as
// measured from `origin`.
struct TurnedBox {
  Vec2 origin{};
  Vec2 along{1, 0};
  Vec2 low{}, high{};

  Vec2 Across() const { return {-along.y, along.x}; }
  // Along it, then across it.
  Vec2 Size() const { return high - low; }
  Vec2 PointAt(Vec2 alongAndAcross) const {
    return origin + along * alongAndAcross.x + Across() * alongAndAcross.y;
  }
};

// The box round the points that is narrowest across: one side lies on an edge of the convex shape
// round them. Empty for fewer than two distinct points.
TurnedBox NarrowestBox(std::vector<Vec2> points);

// The side of the largest square, turned like the box and within it, whose points at `pitch` from
// each other are all `open`. It stops looking once it has found one of `enough`, and asks about
// each point at most once.
float LargestOpenSquare(const TurnedBox& box, float pitch, float enough,
                        const std::function<bool(Vec2)>& open);

}  // namespace kivo
