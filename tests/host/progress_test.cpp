/*
 * Follows the player's profile and puzzle progress from events to the save files and back. The
 * first tests boot the game and compare the files word for word, since older saves must stay
 * readable. The last two call the repair of the bag directly: it compares the bag with the puzzle
 * keys, drops what was not earned or is used up, and returns what was lost.
 */
#include <gmock/gmock.h>

#include "host/events/event_dispatcher.h"
#include "host/progress/earned_items.h"
#include "host/progress/player_manager.h"
#include "host/progress/puzzle_manager.h"
#include "support/booted_game.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

using ProgressTest = HeadlessGame;

TEST_F(ProgressTest, EveryChangeOfTheProfileIsWrittenAtOnce) {
  Boot();
  EXPECT_THAT(ReadSave("Player.dat"),
              MatchesRegex(R"(\{"Datas":\[\{"SaveTime":"[0-9]{4}-..-.. ..:..:..","dayTime":1,)"
                           R"("FileVersion":1,"enterGameTimes":1,"bag":\{"BagUnitIds":\[\]\},)"
                           R"("ifFirstEnterScene":1\}\]\})"));

  for (const int id : {13, 11, 13}) Events().dispatch(HVGameEvent::PUZZLE_ITEM_COLLECTED, id);
  EXPECT_THAT(ReadSave("Player.dat"), HasSubstr("[13,11,13]"));
  for (const int id : {13, 27}) Events().dispatch(HVGameEvent::PUZZLE_ITEM_USED, id);
  // Using an item removes its first copy only, so 13, 11, 13 becomes 11, 13. Item 27 is not in the
  // bag and changes nothing.
  EXPECT_THAT(ReadSave("Player.dat"), HasSubstr("[11,13]"));

  Events().dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
  // The profile in memory is wiped first, so the answers below can come only from the file.
  PlayerManager::Instance().playerData = {};
  PlayerManager::Instance().LoadPlayerData();
  EXPECT_FALSE(IsDay());
  EXPECT_TRUE(InBag(EBagItem::Harp));
}

TEST_F(ProgressTest, PuzzleKeysAreWrittenInTheOrderOfTheirFirstUse) {
  Boot();
  EXPECT_FALSE(PuzzleDone(EPuzzleEvent::CATHEDRAL_STARPUZZLE_SOLVED));
  // The question above entered its key, 12, with "0" in memory, but asking writes no file. The key
  // shows up with the next change, ahead of 20 and 3, because it was used first.
  EXPECT_EQ(ReadSave("Puzzle.dat"), "");
  MarkPuzzleDone(EPuzzleEvent::LAWN_PHOTOGRAPH_FRAME_KEY);
  Events().dispatch(HVGameEvent::UPDATE_PUZZLE_EVENT_DATA, DKValue{3, std::string("1")});
  EXPECT_EQ(ReadSave("Puzzle.dat"),
            R"({"Datas":[{"puzzles":[{"e":12,"v":"0"},{"e":20,"v":"1"},{"e":3,"v":"1"}]}]})");
}

TEST_F(ProgressTest, ABlankProfileIsANewOne) {
  WriteSave("Player.dat", R"({"Datas":[{}]})");
  Boot();
  EXPECT_TRUE(IsDay());
}

TEST_F(ProgressTest, TheBootCountsTheStartAndReturnsALostItem) {
  WriteSave("Player.dat",
            R"({"Datas":[{"SaveTime":"?","enterGameTimes":6,"bag":{"BagUnitIds":[12]}}]})");
  WriteSave("Puzzle.dat", R"({"Datas":[{"puzzles":[{"e":1,"v":"1"},{"e":2,"v":"1"}]}]})");
  Boot();
  // Keys 1 and 2 earn items 11 and 12. Only 12 was in the bag, so 11 is put back behind it.
  EXPECT_THAT(ReadSave("Player.dat"),
              HasSubstr(R"("enterGameTimes":7,"bag":{"BagUnitIds":[12,11]})"));
  // The repair has to look keys up without entering them, or the keys for the use of both items
  // would appear here.
  EXPECT_THAT(PuzzleManager::Instance().puzzleData.PuzzleValDict.Keys(), ElementsAre(1, 2));
}

TEST_F(ProgressTest, ABagWithoutItsProgressIsEmptiedAtTheStart) {
  WriteSave("Player.dat", R"({"Datas":[{"SaveTime":"?","bag":{"BagUnitIds":[21,18,19,20]}}]})");
  // The text breaks off in the middle, so even the complete entry for key 34 does not count, and
  // none of the four items is earned.
  WriteSave("Puzzle.dat", R"({"Datas":[{"puzzles":[{"e":34,"v":"1"},{"e":21,)");
  Boot();
  EXPECT_THAT(ReadSave("Player.dat"), HasSubstr(R"("bag":{"BagUnitIds":[]})"));
}

TEST(EarnedItemsTest, TheBagHoldsEachEarnedItemOnceInItsOwnOrder) {
  // Round brackets make fifty copies of 13; braces would make the two numbers 50 and 13.
  std::vector<int> fiftyHarpsAndTheKeyCard(50, 13);
  fiftyHarpsAndTheKeyCard.push_back(14);
  const struct {
    const char* name;
    std::vector<int> done;
    std::vector<int> bag;
    std::vector<int> mended;
  } kCases[] = {
      // A missing, cut or empty Puzzle.dat reads as no progress at all.
      {"the drum without progress", {}, {11}, {}},
      {"the mid-game bag without progress", {}, {21, 18, 19, 20}, {}},
      {"the mid-game bag with its progress", {34, 21, 33, 37}, {21, 18, 19, 20}, {21, 18, 19, 20}},
      {"one diamond of four recorded", {33}, {21, 18, 19, 20}, {19}},
      {"unknown ids", {4}, {99999, 14, -1, 0}, {14}},
      {"fifty copies ahead of the key card", {3, 4}, fiftyHarpsAndTheKeyCard, {13, 14}},
      {"a lost item after those kept", {2, 4, 1}, {14, 12}, {14, 12, 11}},
  };
  // Kept items stay in the order of the bag, and lost ones follow: with 12, 14 and 11 earned, a
  // bag of 14, 12 becomes 14, 12, 11. Copies count once, so fifty harps and the key card leave 13,
  // 14.
  for (const auto& [name, done, bag, mended] : kCases) {
    PuzzleData progress;
    for (const int key : done) progress.PuzzleValDict[key] = "1";
    PuzzleBagData mendedBag{.BagUnitIds = bag};
    MendBag(progress, mendedBag);
    EXPECT_EQ(mendedBag.BagUnitIds, mended) << name;
  }
}

TEST(EarnedItemsTest, AnItemIsInTheBagFromItsTakingToItsUse) {
  // As the save files have them: item, taken, used.
  constexpr int kItems[][3] = {{11, 1, 8},   {12, 2, 9},   {13, 3, 10},  {14, 4, 11},  {15, 5, 6},
                               {16, 7, 14},  {17, 36, 13}, {18, 21, 16}, {19, 33, 17}, {20, 37, 15},
                               {21, 34, 18}, {22, 20, 23}, {23, 22, 21}, {24, 24, 26}, {25, 31, 25},
                               {26, 32, 27}, {27, 29, 28}};
  for (const auto& [item, taken, used] : kItems) {
    // Starts from an empty bag with just these two keys set, so the item can be there only if the
    // repair put it back. Counting it, rather than looking for it, would also show a second copy.
    const auto returned = [&](const char* taken_value, const char* used_value) {
      PuzzleData progress;
      progress.PuzzleValDict[taken] = taken_value;
      progress.PuzzleValDict[used] = used_value;
      PuzzleBagData bag;
      MendBag(progress, bag);
      return std::ranges::count(bag.BagUnitIds, item);
    };
    // A key that is present with "0" is not done, so it must not earn the item.
    EXPECT_EQ(returned("0", "0"), 0) << item;
    EXPECT_EQ(returned("1", "0"), 1) << item;
    EXPECT_EQ(returned("1", "1"), 0) << item;
  }
}

}  // namespace
}  // namespace kivo
