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
  EXPECT_THAT(ReadSave("Player.dat"), HasSubstr("[11,13]"));

  Events().dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
  PlayerManager::Instance().playerData = {};
  PlayerManager::Instance().LoadPlayerData();
  EXPECT_FALSE(IsDay());
  EXPECT_TRUE(InBag(EBagItem::Harp));
}

TEST_F(ProgressTest, PuzzleKeysAreWrittenInTheOrderOfTheirFirstUse) {
  Boot();
  EXPECT_FALSE(PuzzleDone(EPuzzleEvent::CATHEDRAL_STARPUZZLE_SOLVED));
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
  EXPECT_THAT(ReadSave("Player.dat"),
              HasSubstr(R"("enterGameTimes":7,"bag":{"BagUnitIds":[12,11]})"));
  EXPECT_THAT(PuzzleManager::Instance().puzzleData.PuzzleValDict.Keys(), ElementsAre(1, 2));
}

TEST(EarnedItemsTest, AnItemIsInTheBagFromItsTakingToItsUse) {
  // As the save files have them: item, taken, used.
  constexpr int kItems[][3] = {{11, 1, 8},   {12, 2, 9},   {13, 3, 10},  {14, 4, 11},  {15, 5, 6},
                               {16, 7, 14},  {17, 36, 13}, {18, 21, 16}, {19, 33, 17}, {20, 37, 15},
                               {21, 34, 18}, {22, 20, 23}, {23, 22, 21}, {24, 24, 26}, {25, 31, 25},
                               {26, 32, 27}, {27, 29, 28}};
  for (const auto& [item, taken, used] : kItems) {
    const auto returned = [&](const char* taken_value, const char* used_value) {
      PuzzleData progress;
      progress.PuzzleValDict[taken] = taken_value;
      progress.PuzzleValDict[used] = used_value;
      PuzzleBagData bag;
      MendBag(progress, bag);
      return std::ranges::count(bag.BagUnitIds, item);
    };
    EXPECT_EQ(returned("0", "0"), 0) << item;
    EXPECT_EQ(returned("1", "0"), 1) << item;
    EXPECT_EQ(returned("1", "1"), 0) << item;
  }
}

}  // namespace
}  // namespace kivo
