/*
 * Checks how the command line and the environment become Options, and that a mistake ends in an
 * exception whose text names its cause. Most cases go through Parse, while the last ones build an
 * Application on a content folder that lacks something. The environment belongs to the whole
 * process, so a test that depends on HOME or XDG_DATA_HOME sets or clears it first.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/application.h"
#include "support/folders.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Options Parse(std::vector<const char*> arguments) {
  // The first argument is the program's name, as main would get it.
  arguments.insert(arguments.begin(), "kivo");
  return ParseOptions(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(Options, ProgressIsKeptWhereTheDesktopSays) {
  setenv("HOME", "/home/child", 1);
  // An empty XDG_DATA_HOME counts as none, so HOME decides.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(Parse({}).dataDir, "/home/child/.local/share/kivo");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Parse({}).dataDir, "/data/kivo");
  EXPECT_EQ(Parse({"--data-dir", "my saves"}).dataDir, "my saves");
}

TEST(Options, WithoutAHomeProgressIsKeptInTheAccountsOwn) {
  // Copied at once, as later calls may overwrite what getpwuid returns.
  const std::filesystem::path accountHome = getpwuid(getuid())->pw_dir;
  unsetenv("XDG_DATA_HOME");
  // An empty, a relative and an unset HOME are all passed over. The cast gives the list a single
  // type.
  for (const char* home : {"", "child", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(std::string("HOME ") + (home ? home : "unset"));
    home ? setenv("HOME", home, 1) : unsetenv("HOME");
    EXPECT_EQ(Parse({}).dataDir, accountHome / ".local/share/kivo");
  }
}

TEST(Options, AMistakeIsNamed) {
  EXPECT_EQ(Parse({"--size", "800x600"}).size->height, 600);
  for (const char* size : {"800", "800x", "0x0", "800x600x2", "99999999999x600"}) {
    EXPECT_THAT([&] { Parse({"--size", size}); }, ThrowsMessage<std::exception>(HasSubstr(size)));
  }
  EXPECT_THAT([] { Parse({"--sise"}); }, ThrowsMessage<std::exception>(HasSubstr("--sise")));
  EXPECT_THAT(
      [] {
        Application(Parse({"--content", "/nowhere"}));
      },
      ThrowsMessage<std::exception>(HasSubstr("no compiled content in /nowhere")));
}

TEST(Options, ContentWithoutItsFirstSceneEndsTheRun) {
  const std::filesystem::path folder = BuildFolder() / "tests/bare-content";
  create_directories(folder);
  std::ofstream(folder / "sprites.index") << "{}";
  Application game({.dataDir = folder, .contentDir = folder, .headless = true});
  // An empty sprite index is enough to build and start the game; the missing scene comes to light
  // in the first step.
  game.StartGame();
  EXPECT_THAT([&] { game.Step(); }, ThrowsMessage<std::exception>(HasSubstr("scenes/Start")));
}

}  // namespace
}  // namespace kivo
