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

}  // namespace
}  // namespace kivo
