/*
 * Does the arithmetic of boxes and affine maps.
 */
#include "pack/common/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <initializer_list>
#include <numbers>

namespace kivo {

void Extent::Add(const Extent& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

SvgTransform SvgTransform::Turn(double degrees) {
  const double angle = degrees * std::numbers::pi / 180;
  return {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};
}

Extent SvgTransform::operator()(const Extent& box) const {
  Extent image;
  // The corners of an empty box are infinite, and infinity times zero would give NaN.
  if (box.IsEmpty()) return image;
  for (const glm::dvec2 corner :
       {box.min, box.max, glm::dvec2(box.min.x, box.max.y), glm::dvec2(box.max.x, box.min.y)}) {
    const glm::dvec2 point = (*this)(corner);
    image.Add({point, point});
  }
  return image;
}

SvgTransform SvgTransform::operator*(const SvgTransform& inner) const {
  // The inner axes are directions and skip this map's shift; only the inner origin takes it.
  // Scale({2, 2}) * Shift({3, 0}) thus has the origin (6, 0).
  return {inner.x.x * x + inner.x.y * y, inner.y.x * x + inner.y.y * y, (*this)(inner.origin)};
}

}  // namespace kivo
