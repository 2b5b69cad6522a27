#pragma once

#include <string_view>

#include "engine/draw/sprite.h"

namespace kivo {

// What the juice of one fruit looks like.
struct Juice {
  // Of the stream that is poured.
  Color color;
  // Names for JuicePicture.
  std::string_view inMixer, inJug, inCup;
};

// The orange, whose juice the mixer and its jug start with.
inline constexpr int kFirstFruit = 12062;

// The juice of the unit with that id; null if it is no fruit.
const Juice* JuiceOf(int fruitId);

// One of the pictures that a Juice names.
SpriteRef JuicePicture(std::string_view name);

}  // namespace kivo
