#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/sprite.h"

namespace kivo {

// The fields of "particles" in content/MOTION.md, turned into units and counter-clockwise degrees.
// A Vec2 is a range from x to y, but for the area.
struct ParticleSettings {
  explicit ParticleSettings(const Fields& fields);

  std::vector<SpriteRef> sprites;
  std::vector<Color> colors;
  int burst;
  float rate;
  float duration;
  Vec2 life, area;
  float direction, spread;
  Vec2 speed;
  float gravity, drag, sway;
  Vec2 size, rotation, spin;
  Curve grow, alpha;
  bool inWorld;
};

}  // namespace kivo
