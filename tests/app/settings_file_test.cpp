#include "app/settings_file.h"

#include <gmock/gmock.h>

#include "support/booted_game.h"
#include "support/folders.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using SettingsFileTest = HeadlessGame;

TEST_F(SettingsFileTest, TheShippedFileHoldsTheDefaults) {
  EXPECT_EQ(ReadSettingsFile(SourceFolder() / "settings.conf"), Settings());
}

TEST_F(SettingsFileTest, AMistakeIsToldWithItsLine) {
  for (const std::string line : {"stor_id = 1", "store_id"}) {
    WriteSave("bad.conf", "# A comment\n\n" + line);
    EXPECT_THAT([&] { ReadSettingsFile(options.dataDir / "bad.conf"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("bad.conf:3: not a setting: " + line)));
  }
}

TEST_F(SettingsFileTest, AByteOrderMarkIsNoPartOfTheFirstLine) {
  WriteSave("marked.conf", "\xef\xbb\xbfstore_id = 7\n");
  EXPECT_EQ(ReadSettingsFile(options.dataDir / "marked.conf").store_id, "7");
}

TEST_F(SettingsFileTest, AFileFarLargerThanSettingsIsRefusedWithoutReadingItAll) {
  WriteSave("huge.conf", std::string(1 << 20, '#'));
  // The endless device last, and only while the huge file is refused: read without a bound, it
  // would take all memory before the test could fail.
  for (const std::filesystem::path& path : {options.dataDir / "huge.conf", {"/dev/zero"}}) {
    ASSERT_THAT(
        [&] { ReadSettingsFile(path); },
        ThrowsMessage<std::runtime_error>(HasSubstr(path.string() + ": it is larger than 64 KiB")));
  }
}

}  // namespace
}  // namespace kivo
