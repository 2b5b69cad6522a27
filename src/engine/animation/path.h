#pragma once

#include <vector>

#include "engine/core/math.h"

namespace kivo {

enum class PathType { Linear, CatmullRom };

// A line through points, to be travelled at an even speed.
class Path {
 public:
  // Takes at least one point.
  Path(std::vector<Vec3> points, PathType type);

  // The point at a fraction (0 to 1) of the whole length.
  Vec3 At(float fraction) const;
  // The direction of travel there, in degrees counter-clockwise from +x.
  float HeadingAt(float fraction) const;

 private:
  Vec3 AtSample(float sample) const;

  std::vector<Vec3> points_;
  PathType type_;
  std::vector<float> distances_;  // From the start to each of a few samples per segment.
};

}  // namespace kivo
