#pragma once

#include <glm/vec2.hpp>
#include <limits>

namespace kivo {

// An upright box in a drawing's pixels, y down. It starts out empty.
struct Extent {
  glm::dvec2 min{std::numeric_limits<double>::infinity()};
  glm::dvec2 max{-std::numeric_limits<double>::infinity()};

  bool IsEmpty() const { return min.x > max.x; }
  glm::dvec2 Size() const { return IsEmpty() ? glm::dvec2(0) : max - min; }
  glm::dvec2 Centre() const { return (min + max) / 2.0; }
  Extent Moved(glm::dvec2 by) const { return {min + by, max + by}; }
  // Grows to take in `other`.
  void Add(const Extent& other);
};

// A linear map and a shift: the point (u, v) goes to u * x + v * y + origin.
struct SvgTransform {
  glm::dvec2 x{1, 0};
  glm::dvec2 y{0, 1};
  glm::dvec2 origin{0};

  static SvgTransform Shift(glm::dvec2 by) { return {.origin = by}; }
  static SvgTransform Scale(glm::dvec2 by) { return {{by.x, 0}, {0, by.y}}; }
  // Clockwise, as y points down.
  static SvgTransform Turn(double degrees);

  glm::dvec2 operator()(glm::dvec2 point) const { return point.x * x + point.y * y + origin; }
  // The upright box round the image of `box`.
  Extent operator()(const Extent& box) const;
  // First `inner`, then this.
  SvgTransform operator*(const SvgTransform& inner) const;
  // The same map with `centre` as its fixed point.
  SvgTransform About(glm::dvec2 centre) const { return Shift(centre) * *this * Shift(-centre); }
};

// A rectangle of whole pixels, y down.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelArea Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Extent ToExtent() const { return {{x, y}, {x + width, y + height}}; }
  bool operator==(const PixelArea&) const = default;
};

}  // namespace kivo
