/*
 * Keeps a register of all colliders and answers whether a point lies in one. There are two kinds
 * of shape: a box is stored as a polygon of four corners, and an empty corner list means a circle.
 * Tests are done in the node's own units, after taking the point back through the node's
 * transform.
 */
#include "engine/physics/collider.h"

#include "engine/core/immortal.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

struct Colliders : std::vector<Collider2D*> {};

std::vector<float> ReadNumbers(const Fields& list, std::size_t count, const std::string& form) {
  std::vector<float> numbers;
  for (const Fields& item : list.Items()) numbers.push_back(item.AsFloat());
  if (numbers.size() != count) list.Fail("expected " + form);
  return numbers;
}

// The even-odd rule, counting the edges that cross the line to the point's right.
bool PolygonContains(const std::vector<Vec2>& corners, Vec2 p) {
  bool inside = false;
  Vec2 a = corners.back();
  for (const Vec2 b : corners) {
    // The first test skips level edges, so the division is never by zero, and counts a shared
    // corner once. For the point (0, 0) in a square from -1 to 1, only the edge at x 1 lies to the
    // right: one flip, so inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, (p.y - a.y) / (b.y - a.y))) {
      inside = !inside;
    }
    a = b;
  }
  return inside;
}

}  // namespace

Collider2D::Collider2D() { Immortal<Colliders>().push_back(this); }

Collider2D::~Collider2D() { std::erase(Immortal<Colliders>(), this); }

const std::vector<Collider2D*>& Collider2D::All() { return Immortal<Colliders>(); }

// The first of box, circle and polygon that is present wins.
void Collider2D::Load(const Fields& fields) {
  if (const Fields box = fields["box"]) {
    const auto n = ReadNumbers(box, 4, "[centre x, centre y, width, height]");
    SetBox({n[0], n[1]}, {n[2], n[3]});
  } else if (const Fields circle = fields["circle"]) {
    const auto n = ReadNumbers(circle, 3, "[centre x, centre y, radius]");
    SetCircle({n[0], n[1]}, n[2]);
  } else if (const Fields polygon = fields["polygon"]) {
    std::vector<Vec2> points;
    for (const Fields& point : polygon.Items()) points.push_back(point.AsVec2());
    if (points.size() < 3) polygon.Fail("a polygon needs at least three points");
    SetPolygon(std::move(points), fields["offset"].AsVec2(Vec2{}));
  } else {
    fields.Fail("a collider needs a box, a circle or a polygon");
  }
}

void Collider2D::SetBox(Vec2 centre, Vec2 size) {
  const Vec2 half = size / 2.f;
  SetPolygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, centre);
}

void Collider2D::SetCircle(Vec2 centre, float radius) {
  SetPolygon({}, centre);
  // Has to follow SetPolygon, which sets the radius to 0.
  radius_ = radius;
}

void Collider2D::SetPolygon(std::vector<Vec2> points, Vec2 offset) {
  points_ = std::move(points);
  offset_ = offset;
  radius_ = 0;
}

Rect Collider2D::Bounds() const {
  const Affine& toWorld = GetNode().LocalToWorld();
  if (points_.empty()) {
    // The half-size of the ellipse that the circle becomes. With radius 3 and x scaled by 2 it is
    // (6, 3); under a plain rotation it stays (3, 3).
    const Vec2 reach = glm::sqrt(toWorld.x * toWorld.x + toWorld.y * toWorld.y) * radius_;
    return Rect::Around(toWorld * offset_, reach * 2.f);
  }
  // Starts from a real corner, since a box started at the origin would always include the origin.
  Rect bounds = Rect::Around(toWorld * (offset_ + points_.front()), {});
  for (const Vec2 point : points_) {
    const Vec2 corner = toWorld * (offset_ + point);
    bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  return bounds;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  // A transform without an inverse has no way back to local units.
  if (!GetNode().LocalToWorld().IsInvertible()) return false;
  const Vec2 point = GetNode().ToLocal(worldPoint) - offset_;
  return points_.empty() ? glm::length(point) < radius_ : PolygonContains(points_, point);
}

}  // namespace kivo
