#pragma once

namespace kivo {

// What can be collected into the bag: the ids of the puzzleProp table, also kept in the profile.
enum class EBagItem {
  Invalid = 0,
  HandDrum = 11,
  Flute = 12,
  Harp = 13,
  KeyCard = 14,
  WallKey = 15,
  CatEmblem = 16,      // the cage's yellow diamond
  BearDiamond = 17,    // from the dancing bear
  SpiritDiamond = 18,  // from the lawn's tree spirit
  GreenDiamond = 19,   // from the ready room
  RedDiamond = 20,     // from the seashore's stage
  HotelDiamond = 21,   // from the hotel's balloon
  LampBoxKey = 22,
  Lamp = 23,
  Necklace = 24,
  Garter = 25,
  Handkerchief = 26,
  Shoes = 27,
};

// Tables and payloads hold items as plain ids; this lets them be compared by name.
constexpr bool operator==(int id, EBagItem item) { return id == static_cast<int>(item); }

}  // namespace kivo
