/*
 * Moves a photo that the base class has accepted to the closest point of one rectangle, then tilts
 * it at random.
 */
#include "behaviours/holders/lawn/photo_shelf.h"

#include <algorithm>

#include "engine/core/random.h"

namespace kivo {
namespace {

// Between (0, 0) and (4, 2), the position (5, 1) becomes (4, 1), and one inside is kept. "min"
// must not exceed "max" on either axis.
Vec2 GetAreaNearestPos(const Node& area, Vec2 position) {
  return glm::clamp(position, Vec2(area.At("min").Position()), Vec2(area.At("max").Position()));
}

}  // namespace

Node* KivoHolderPhotoShelf::SetPlacerOnHolder(const RaycastHit2D& hit,
                                              KivoPlacerDecoratorBase& placer, int holdTypeId,
                                              bool ifOrder) {
  Node* holdRoot = KivoHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!holdRoot) return nullptr;

  Node& photo = placer.Root();
  const Vec2 position(photo.Position());
  const auto& areas = At("areas").Children();
  // Nearest is measured to the node of each area, not to its edges. At least one area must exist.
  const auto nearest = std::ranges::min_element(
      areas, {}, [&](const auto& area) { return glm::distance(Vec2(area->Position()), position); });
  photo.SetPosition(Vec3(GetAreaNearestPos(**nearest, position), 0));
  photo.SetLocalRotation(Random().Range(RandomRotRange.x, RandomRotRange.y));
  return holdRoot;
}

}  // namespace kivo
