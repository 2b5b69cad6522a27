/*
 * Tests each registered collider against the ray's point and keeps the nearest hits in the
 * caller's buffer, sorted as they are found, with no other storage.
 */
#include "engine/physics/raycast.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace kivo {
namespace {

bool IsNearer(const Node& a, const Node& b) {
  const float aDepth = a.Position().z;
  const float bDepth = b.Position().z;
  return aDepth != bDepth ? aDepth < bDepth : a.ComesBefore(b);
}

}  // namespace

int Raycast(Ray ray, std::span<RaycastHit2D> hits) {
  std::ranges::fill(hits, RaycastHit2D{});
  std::size_t count = 0;
  for (Collider2D* collider : Collider2D::All()) {
    if (!collider->IsActiveAndEnabled() || !collider->OverlapPoint(ray.origin)) continue;
    // An insertion sort within the buffer; the farthest hit falls off its end.
    std::size_t slot = count;
    // `slot` may equal the buffer's size, hence the checks before writing. With one slot holding z
    // 5, a hit at z 2 moves to slot 0 and replaces it; one at z 8 stays at slot 1 and is dropped.
    for (; slot > 0 && IsNearer(collider->GetNode(), hits[slot - 1].collider->GetNode()); --slot) {
      if (slot < hits.size()) hits[slot] = hits[slot - 1];
    }
    if (slot < hits.size()) hits[slot] = {collider, ray.origin};
    count = std::min(count + 1, hits.size());
  }
  return static_cast<int>(count);
}

RaycastHit2D Raycast(Ray ray) {
  RaycastHit2D hit;
  Raycast(ray, {&hit, 1});
  return hit;
}

}  // namespace kivo
