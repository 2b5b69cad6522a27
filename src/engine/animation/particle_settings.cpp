/*
 * Turns the fields of a particle template into ready numbers, once, when the settings are built.
 * Helpers let a field hold one value or a list and supply defaults for what is left out. The
 * constructor converts first and checks afterwards, so a template that could emit nothing, or
 * whose particles would have no life, fails at load.
 */
#include "engine/animation/particle_settings.h"

#include <limits>

#include "engine/resources/fields.h"

namespace kivo {
namespace {

// An absent field goes to Items() too, and the callers count on an empty list for it.
std::vector<Fields> OneOrMany(const Fields& value) {
  return value && !value.IsList() ? std::vector{value} : value.Items();
}

Curve OverLife(const Fields& list, std::vector<float> fallback) {
  std::vector<float> values;
  for (const Fields& value : OneOrMany(list)) values.push_back(value.AsFloat());
  return Curve::Spread(values.empty() ? fallback : values, {});
}

bool IsWorldSpace(const Fields& space) {
  const std::string name = space.AsText("local");
  if (name != "local" && name != "world") space.Fail("expected local or world");
  return name == "world";
}

}  // namespace

// Angles change sign because content turns clockwise: a direction of 90 is kept as -90, which
// points right.
ParticleSettings::ParticleSettings(const Fields& fields)
    : burst(fields["burst"].AsInt(0)),
      rate(fields["rate"].AsFloat(0)),
      duration(fields["duration"].AsFloat(std::numeric_limits<float>::infinity())),
      life(fields["life"].AsVec2(Vec2(1))),
      area(fields["area"].AsVec2(Vec2(0)) / kPixelsPerUnit),
      direction(-fields["direction"].AsFloat(0)),
      spread(fields["spread"].AsFloat(360)),
      speed(fields["speed"].AsVec2(Vec2(0)) / kPixelsPerUnit),
      gravity(fields["gravity"].AsFloat(0) / kPixelsPerUnit),
      drag(fields["drag"].AsFloat(0)),
      sway(fields["sway"].AsFloat(0) / kPixelsPerUnit),
      size(fields["size"].AsVec2(Vec2(1))),
      rotation(-fields["rotate"].AsVec2(Vec2(0))),
      spin(-fields["spin"].AsVec2(Vec2(0))),
      grow(OverLife(fields["grow"], {1})),
      alpha(OverLife(fields["alpha"], {1, 1, 0})),
      inWorld(IsWorldSpace(fields["space"])) {
  for (const Fields& path : OneOrMany(fields["sprite"])) sprites.push_back(Sprite::FromField(path));
  for (const Fields& color : OneOrMany(fields["color"])) colors.push_back(color.AsColor());
  // Emit picks from this list for each particle, so it must not be empty.
  if (colors.empty()) colors.emplace_back();
  if (burst < 0 || rate < 0 || burst + rate == 0) fields.Fail("particles need a burst or a rate");
  if (life.x <= 0 || life.y < life.x) fields["life"].Fail("expected [least, most] above zero");
  // With only a burst the emission is over at once, so every later Play gives a new burst.
  if (rate == 0) duration = 0;
}

}  // namespace kivo
