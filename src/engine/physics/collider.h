#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kivo {

// An area of a node that rays can hit, in the node's own units.
//
// In a template, "collider" takes one of
//   box: [centre x, centre y, width, height]
//   circle: [centre x, centre y, radius]
//   polygon: [[x, y], ...], with an optional offset: [x, y]
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  void Load(const Fields& fields) override;

  void SetBox(Vec2 centre, Vec2 size);
  void SetCircle(Vec2 centre, float radius);
  void SetPolygon(std::vector<Vec2> points, Vec2 offset = {});

  // Where the shape stands in the node: a box's or circle's centre, a polygon's origin.
  Vec2 Offset() const { return offset_; }
  // The corners of a polygon or a box, measured from the offset; none for a circle.
  const std::vector<Vec2>& Points() const { return points_; }

  // The box around the shape, in the world.
  Rect Bounds() const;
  // Whether a world point lies in the shape, enabled or not. A flattened shape holds nothing.
  bool OverlapPoint(Vec2 worldPoint) const;

  // Every collider that exists, in no particular order.
  static const std::vector<Collider2D*>& All();

 private:
  Vec2 offset_{};
  std::vector<Vec2> points_;
  float radius_ = 0;
};

}  // namespace kivo
