#pragma once

#include <vector>

#include "engine/animation/ease.h"

namespace kivo {

// A number that changes over time, given by keys.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  // How a curve gets from one key to the next.
  struct Shape {
    enum class Kind { Smooth, Step, Eased };
    Kind kind = Kind::Smooth;  // Smooth flows through the keys and never overshoots them.
    Ease ease = Ease::Linear;
  };

  // Takes at least one key, in any order.
  Curve(std::vector<Key> keys, Shape shape);

  // `values` spread evenly from time 0 to 1; steps get an equal share each.
  static Curve Spread(const std::vector<float>& values, Shape shape);

  // The value at `time`; the first and last keys hold before and after.
  float At(float time) const;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> keys_;
  Shape shape_;
};

}  // namespace kivo
