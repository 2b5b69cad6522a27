#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kivo {

class Collider2D;

// A line of sight. Cameras look straight along z, so it is no more than a point of the world.
struct Ray {
  Vec2 origin{};
};

// One collider that a ray met. The default value is the empty hit.
struct RaycastHit2D {
  Handle<Collider2D> collider;
  Vec2 point{};

  explicit operator bool() const { return static_cast<bool>(collider); }
  // Whether this is a hit on `other`. An empty hit is never a hit on a missing collider.
  bool Is(const Collider2D* other) const { return other && collider == other; }
  bool Is(const Handle<Collider2D>& other) const { return Is(other.Get()); }
};

}  // namespace kivo
