#include "drive/run.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "drive/words.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "support/folders.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A driver that cannot fail proves nothing, so most of this is about failing.
class DriveTest : public testing::Test {
 protected:
  DriveTest() { fs::create_directories(folder_ / "given"); }
  ~DriveTest() override { fs::remove_all(folder_); }

  void Write(const std::string& file, const std::string& text) {
    std::ofstream(folder_ / file) << text;
  }

  // What the run complains of; empty when it passes. Without a header it plays in a small window
  // on the scene engine/playground.
  std::string Complaint(const std::string& steps,
                        const std::string& header = "#! scene engine/playground\n",
                        WindowSize size = {192, 108}) {
    Write("test.play", header + steps);
    try {
      const Script script = ReadScript(folder_ / "test.play");
      const Options options{
          .contentDir = BuildFolder() / "test-content", .size = size, .headless = true};
      testing::internal::CaptureStderr();
      const bool passed = Play(script, options, folder_);
      const std::string said = testing::internal::GetCapturedStderr();
      return passed ? "" : "failed: " + said;
    } catch (const ScriptError& error) {
      return error.what();
    }
  }

 private:
  fs::path folder_ = fs::path(testing::TempDir()) / ("kivo-drive-test-" + std::to_string(getpid()));
};

TEST_F(DriveTest, FailsWithTheLineAndTheReason) {
  Write("loop.steps", "include loop.steps");
  const std::pair<std::string, std::string> cases[] = {
      {"wait 1\ntap buried", "test.play:3: tap buried\n  buried cannot be touched"},
      {"tap asleep", "asleep is inactive"},
      {"tap faraway", "faraway is off the screen"},
      {"drag front to faraway", "faraway is off the screen"},
      {"expect not visible misspelt", "there is no misspelt"},
      {"wait until visible asleep within 1", "after 1 s, it is inactive"},
      {"expect pixel front #00ff00", "it is #ff0000"},
      {"expect visible front quickly", "\"quickly\" is not understood"},
      {"restart\nlift", "finger 1 is not down"},
      {"unless exists front\n  tap asleep\nunless exists ghost\n  tap buried", ":5:   tap buried"},
      {"include loop.steps", "the includes never end"},
  };
  for (const auto& [steps, reason] : cases) EXPECT_THAT(Complaint(steps), HasSubstr(reason));
}

TEST_F(DriveTest, FailsWhenTheGameReportsAFaultOrDies) {
  FrameLoop::On(FrameLoop::Phase::Late).Add(Bind(Forever(), [] {
    if (Time::FrameCount() == 90) ReportFault("on purpose");
    if (Time::FrameCount() == 30 && Node::Roots().front()->At("canvas/switch/tick").IsActive()) {
      std::raise(SIGTERM);
    }
  }));
  EXPECT_THAT(Complaint("wait 1\nwait 1"), HasSubstr(":3: wait 1\n  the game reported a fault"));
  EXPECT_THAT(Complaint("tap switch\nwait 1"), HasSubstr("the game died"));
}

TEST_F(DriveTest, FindsTheUncoveredPartOfATargetAndKeepsASaveOverARestart) {
  Write("given/note.txt", "a key");
  Write("check.steps", "expect file $1 has \"a key\"  # from the save");
  EXPECT_EQ(Complaint("save given\ntap back\nrestart\ninclude check.steps note.txt"), "");
  EXPECT_THAT(Complaint("include check.steps note.txt"), HasSubstr("no such file"));
}

// The shed has a thing that answers no touch, one 60 pixels across, a thin one that is turned, a
// large one of which the one over it leaves a strip 60 pixels wide, and a crown on a shelf, which
// may be small only while worn, of which the one over it leaves less. Its hint bubble first shows
// by itself just after a touch, when the survey starts two seconds in.
TEST_F(DriveTest, SurveyNamesWhatAnswersNoTouchAndEachTouchAreaSmallerThanAFinger) {
  for (const WindowSize size : {WindowSize{1920, 1080}, WindowSize{1440, 1080}}) {
    const std::string complaint = Complaint("enter shed\nwait 2\nsurvey", "", size);
    EXPECT_THAT(complaint, HasSubstr("these answer no touch: shed/dead_brick;"));
    EXPECT_THAT(complaint, HasSubstr("than 90 x 90 pixels: shed/pebble (60 x 60), shed/stick (40"));
    EXPECT_THAT(complaint, HasSubstr("shed/back_signal (240 x 240, of which 60 x 60 is in reach)"));
    EXPECT_THAT(complaint, HasSubstr("characters/hats/crown/fore (168 x 101, of which 24 x 24"));
    EXPECT_THAT(complaint, testing::Not(HasSubstr("ball")));
    EXPECT_THAT(complaint, testing::Not(HasSubstr("front_signal")));
  }
}

// The ledge's shelf is drawn under the bag's button, and touched there by a node of its own that
// draws nothing.
TEST_F(DriveTest, UnderButtonsGivesTheDrawingOfWhatACollidersNodeStandsFor) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Complaint("enter ledge\nunder-buttons", "", {1920, 1080}), "");
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              HasSubstr("ledge/board/droparea under bag: touch 168 x 72, drawing 168 x 26"));
}

}  // namespace
}  // namespace kivo
