/*
 * Converts screen points and tests segments and polygons in 2D, with GetCrossPoint building on the
 * two segment tests.
 */
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

// Whether p and q lie strictly on opposite sides of the line through a and b.
bool Straddles(Vec2 p, Vec2 q, Vec2 a, Vec2 b) {
  // For a line from (0, 0) to (2, 0), the points (1, 1) and (1, -1) give 2 and -2, whose product
  // is negative. A point on the line gives 0 and so does not count.
  return Cross(b - a, p - a) * Cross(b - a, q - a) < 0;
}

}  // namespace

Vec3 KivoInteractUtils::ScreenPosToScenePos(Vec2 screenPos) {
  const KivoInteractManager& manager = Interaction();
  return {manager.KivoCam->ScreenToWorldPoint(screenPos),
          manager.CurScene->KivoScene().Position().z};
}

bool KivoInteractUtils::IsRectCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2) {
  const Vec2 low = glm::max(glm::min(st1, end1), glm::min(st2, end2));
  const Vec2 high = glm::min(glm::max(st1, end1), glm::max(st2, end2));
  return low.x <= high.x && low.y <= high.y;
}

bool KivoInteractUtils::IsLineSegmentCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2) {
  return Straddles(st1, end1, st2, end2) && Straddles(st2, end2, st1, end1);
}

bool KivoInteractUtils::GetCrossPoint(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2, Vec2& target) {
  target = {};
  if (!IsRectCross(st1, end1, st2, end2) || !IsLineSegmentCross(st1, end1, st2, end2)) return false;
  // Strictly crossing segments are not parallel, so the divisor is not zero. For (0, 0)-(2, 2) and
  // (0, 2)-(2, 0) the share is -4 / -8 = 0.5, which gives (1, 1).
  target = Lerp(st1, end1, Cross(st2 - st1, end2 - st2) / Cross(end1 - st1, end2 - st2));
  return true;
}

bool KivoInteractUtils::IsPointInPolygon(Vec2 p, std::span<const Vec2> points) {
  if (points.size() < 3) return false;
  bool inside = false;
  Vec2 from = points.back();
  for (const Vec2 to : points) {
    // A vertical edge never spans p, which keeps the division below from dividing by zero.
    const bool spansP = (p.x > to.x) != (p.x > from.x);
    if (spansP && Lerp(to.y, from.y, (p.x - to.x) / (from.x - to.x)) < p.y) inside = !inside;
    from = to;
  }
  return inside;
}

}  // namespace kivo
