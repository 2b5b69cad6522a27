/*
 * Looks up the colour and pictures of a fruit's juice in one fixed table, keyed by the fruit's
 * unit id.
 */
#include "behaviours/move/draggers/juices.h"

#include <map>
#include <string>

namespace kivo {
namespace {

// Turns parts of 255 into parts of 1: 149 becomes about 0.58.
constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

enum Fruit {
  kApple = 12059,
  kKiwi = 12060,
  kBanana = 12061,
  kOrange = kFirstFruit,
  kGrapes = 12063
};

constexpr Juice kGreenJuice{Rgb(149, 200, 40), "Cao_shiwu_56", "Cao_shiwu_60", "Cao_shiwu_44"};

const std::map<int, Juice> JuiceDict = {
    {kApple, kGreenJuice},
    {kKiwi, kGreenJuice},
    {kBanana, {Rgb(255, 229, 165), "Cao_shiwu_58", "Cao_shiwu_61", "Cao_shiwu_50"}},
    {kOrange, {Rgb(255, 126, 49), "Cao_shiwu_57", "Cao_shiwu_47", "Cao_shiwu_49"}},
    {kGrapes, {Rgb(165, 28, 155), "Cao_shiwu_59", "Cao_shiwu_62", "Cao_shiwu_51"}},
};

}  // namespace

const Juice* JuiceOf(int fruitId) {
  // The lookup adds nothing to the table; an id that is no fruit, 0 included, gives null.
  const auto found = JuiceDict.find(fruitId);
  return found == JuiceDict.end() ? nullptr : &found->second;
}

SpriteRef JuicePicture(std::string_view name) {
  return Sprite::Load(std::string("images/kivoscene/lawn/").append(name));
}

}  // namespace kivo
