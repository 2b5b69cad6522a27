/*
 * Works out from the puzzle progress alone which items the bag should hold. A table gives each
 * item the event that marks it taken and the one that marks it used; EarnedItems picks those with
 * the first reached and the second not, and MendBag rebuilds the bag from that result.
 */
#include "host/progress/earned_items.h"

#include <algorithm>
#include <utility>

#include "host/progress/bag_item.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {
namespace {

struct Journey {
  EBagItem item;
  EPuzzleEvent taken;
  EPuzzleEvent used;
};

using enum EPuzzleEvent;

// An item without a row here is never earned, so MendBag would strip it from the bag: a new bag
// item needs a row. One event may serve two rows, as LAWN_TREE_SPRITE_UNLOCKED both uses up the
// lamp and yields the spirit's diamond.
constexpr Journey kJourneys[] = {
    {EBagItem::HandDrum, CATHEDRAL_WOOD_CASE_HANDDRUM, CATHEDRAL_STATUE_HANDRRUM},
    {EBagItem::Flute, CATHEDRAL_WALLPAINT_FLUTE, CATHEDRAL_STATUE_FLUTE},
    {EBagItem::Harp, CATHEDRAL_FRONTTABLE_HARP, CATHEDRAL_STATUE_HARP},
    {EBagItem::KeyCard, CATHEDRAL_COLORWINDOW_KEYCARD, CATHEDRAL_DOOR_UNLOCKED},
    {EBagItem::WallKey, CATHEDRAL_WALL_KEY, CATHEDRAL_FRONTTABLE_UNLOCED},
    {EBagItem::CatEmblem, CATHEDRAL_CAT_EMBLEM, CATHEDRAL_CAGE_SET_YELLOW_DIAMOND},
    {EBagItem::BearDiamond, BEAR_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_PURPLE_DIAMOND},
    {EBagItem::SpiritDiamond, LAWN_TREE_SPRITE_UNLOCKED, CATHEDRAL_CAGE_SET_PINK_DIAMOND},
    {EBagItem::GreenDiamond, READYROOM_GREEN_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_GREEN_DIAMOND},
    {EBagItem::RedDiamond, RED_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_RED_DIAMOND},
    {EBagItem::HotelDiamond, PURPLE_DIAMOND_COLLECTED, CATHEDRAL_CAGE_SET_BLUE_DIAMOND},
    {EBagItem::LampBoxKey, LAWN_PHOTOGRAPH_FRAME_KEY, LAWN_LAMP_BOX_UNLOCKED},
    {EBagItem::Lamp, LAWN_LAMP_COLLECTED, LAWN_TREE_SPRITE_UNLOCKED},
    {EBagItem::Necklace, CROWN_CASE_NECKLACE_COLLECTED, PUZZLE_NECKLACE_TRIGGERED},
    {EBagItem::Garter, READYROOM_GARTER_COLLECTED, PUZZLE_GARTERS_TRIGGERED},
    {EBagItem::Handkerchief, READYROOM_HANDKERCHIEF_COLLECTED, PUZZLE_HANDKERCHIEF_TRIGGERED},
    {EBagItem::Shoes, MOLE_SHOES_COLLECTED, PUZZLE_SHOES_TRIGGERED},
};

bool Reached(const PuzzleData& progress, EPuzzleEvent key) {
  return progress.PuzzleValDict.Get(static_cast<int>(key)) == PuzzleManager::VAL_TRUE;
}

}  // namespace

// The result follows the order of the table, not the order of collecting.
std::vector<int> EarnedItems(const PuzzleData& progress) {
  std::vector<int> items;
  for (const auto& [item, taken, used] : kJourneys) {
    if (Reached(progress, taken) && !Reached(progress, used))
      items.push_back(static_cast<int>(item));
  }
  return items;
}

void MendBag(const PuzzleData& progress, PuzzleBagData& bag) {
  const std::vector<int> earned = EarnedItems(progress);
  std::vector<int> mended;
  const auto keep = [&](int item) {
    if (std::ranges::count(earned, item) > 0 && std::ranges::count(mended, item) == 0)
      mended.push_back(item);
  };
  // The bag goes first to keep its order, and the earned items then fill the gaps at its end. With
  // 11, 12 and 14 earned and a bag of 14, 99, 14, 11, the first pass keeps 14, 11 and the second
  // adds 12.
  std::ranges::for_each(bag.BagUnitIds, keep);
  std::ranges::for_each(earned, keep);
  bag.BagUnitIds = std::move(mended);
}

}  // namespace kivo
