#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/ray.h"

namespace kivo {

// Finds the enabled colliders of active nodes that the ray meets: lowest z first, then in hierarchy
// order. Fills `hits` with as many as fit, empties the other slots and answers the number written.
int Raycast(Ray ray, std::span<RaycastHit2D> hits);

// The first of those hits, or the empty hit.
RaycastHit2D Raycast(Ray ray);

}  // namespace kivo
