/*
 * Finds where a finger can touch a unit by asking the game's own pick, so a point counts only if
 * this unit comes first among the hits there.
 */
#include "parlour.h"

#include <stdexcept>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"

namespace kivo {

Vec2 Parlour::GripOf(const IKivoUnit& unit) {
  for (const Handle<Collider2D>& collider : unit.AllColliders()) {
    const Rect box = collider->Bounds();
    // The middle is tried before the places near either edge, at half height: a box from x = 1 to
    // x = 3 gives 2, then 2.8, then 1.2.
    for (const float across : {0.5f, 0.9f, 0.1f}) {
      const Vec2 point(Lerp(box.min.x, box.max.x, across), box.Centre().y);
      const auto hits = Interaction().PickAt(Interaction().KivoCam->WorldToScreenPoint(point));
      if (!hits.empty() && hits.front().key == unit.UnitIndex()) return point;
    }
  }
  throw std::runtime_error(unit.KivoUnitCfg().unitName + " cannot be touched");
}

}  // namespace kivo
