#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "drive/run.h"
#include "drive/temporary_folder.h"
#include "engine/resources/resources.h"
#include "host/progress/puzzle_manager.h"
#include "host/save/save_data_handler.h"
#include "support/folders.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

template <class Container>
Container ReadSave(const fs::path& folder) {
  Container saved;
  if (const auto text = ReadFile(folder / Container::SAVEDATA_FILEPATH)) saved.FromJson(*text);
  return saved;
}

std::set<int> StepsDone(const fs::path& folder) {
  std::set<int> done;
  for (const PuzzleData saved = ReadSave<PuzzleLocalData>(folder).LoadData();
       const auto& [key, value] : saved.PuzzleValDict) {
    if (value == PuzzleManager::VAL_TRUE) done.insert(key);
  }
  return done;
}

// The game may be quit at any moment, even between two writes of one frame. Each game here runs in
// a child process, which takes the listeners of this one along.
class QuittingTest : public testing::Test {
 protected:
  // Plays the whole game, and answers a copy of the data folder as it was after each write.
  std::vector<fs::path> EveryMoment() {
    const fs::path data = folder_.path / "data";
    const auto moment = [this](size_t number) { return folder_.path / std::to_string(number); };
    const Object recorder;
    size_t writes = 0;
    SaveFile::OnWritten().Add(Bind(&recorder, [&] { fs::copy(data, moment(writes++)); }));
    EXPECT_TRUE(PlayOn(data));

    std::vector<fs::path> moments;
    while (fs::exists(moment(moments.size()))) moments.push_back(moment(moments.size()));
    EXPECT_GE(moments.size(), 38u + 2 * 17) << "each step, and each item's coming and going";
    return moments;
  }

  static bool PlayOn(const fs::path& data, const char* script = "whole_game.play") {
    return Play(ReadScript(SourceFolder() / "tests/play" / script),
                {.dataDir = data, .contentDir = BuildFolder() / "content", .headless = true},
                BuildFolder() / "shots/quitting");
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(QuittingTest, FromEverySaveTheBagIsRightAndTheNextStepCanBeReached) {
  std::set<int> previous;
  for (const fs::path& data : EveryMoment()) {
    const std::set<int> done = StepsDone(data);
    const Object referee;
    SaveFile::OnWritten().Add(Bind(&referee, [&] {
      if (StepsDone(data).size() > done.size()) std::_Exit(EXIT_SUCCESS);
    }));
    // Once their bags are right, saves with the same steps done are the same game.
    const bool isNew = std::exchange(previous, done) != done;
    ASSERT_TRUE(isNew ? PlayOn(data) : PlayOn(data, "resume.steps"))
        << "after write " << data.filename() << ", with " << testing::PrintToString(done);
  }
}

// Too long for every run: ask for it with --gtest_also_run_disabled_tests.
TEST_F(QuittingTest, DISABLED_FromEverySaveTheGameCanBeFinished) {
  for (const fs::path& data : EveryMoment()) EXPECT_TRUE(PlayOn(data)) << data.filename();
}

}  // namespace
}  // namespace kivo
