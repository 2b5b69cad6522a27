/*
 * Checks the prompts that send the player to a store or a web page, both as the game's own alert
 * and through a native plugin. Save and settings files written before the boot choose the case.
 * Opened addresses and bridge calls are recorded, so nothing leaves the test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "host/native/get_new_version.h"
#include "host/native/my_alert.h"
#include "host/native/routine_utils.h"
#include "support/booted_game.h"
#include "support/recording_bridge.h"
#include "support/tap.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class NativeTest : public HeadlessGame {
 protected:
  void BootAfter(int earlier_starts, std::string_view settings) {
    // The boot adds one to this count, so a value of 1 makes the start under test the second one.
    WriteSave("Player.dat",
              fmt::format(R"({{"Datas":[{{"enterGameTimes":{}}}]}})", earlier_starts));
    WriteSave("settings.conf", settings);
    options.settingsFile = options.dataDir / "settings.conf";
    Boot();
    // Set only after the boot, so the list holds just what the test itself brings about.
    Device::Current().openUrl = [this](const std::string& url) { opened.push_back(url); };
  }

  std::vector<std::string> opened;
};

constexpr std::string_view kStore = "store_host = store.test\nstore_id = 42\n";

TEST_F(NativeTest, WithoutAStoreTheSecondStartAsksForNothing) {
  BootAfter(1, "");
  EXPECT_FALSE(FindRoot("alert"));
}

TEST_F(NativeTest, WithAStoreTheSecondStartAsksForARating) {
  BootAfter(1, kStore);
  ASSERT_TRUE(FindRoot("alert"));
  Tap(FindRoot("alert")->At("card/first"));
  EXPECT_FALSE(FindRoot("alert"));
  // The first button closes the alert and opens nothing; only the second leads to the review page.
  EXPECT_THAT(opened, IsEmpty());

  RoutineUtils::ShowHighPraise();
  Tap(FindRoot("alert")->At("card/second"));
  EXPECT_THAT(opened, ElementsAre("itms-apps://store.test/us/app/id42?mt=8&action=write-review"));
}

TEST_F(NativeTest, TheUpdatePromptSpeaksTheLanguageAndOpensItsPage) {
  options.language = "zh_TW";
  BootAfter(2, fmt::format("{}update_page = https://store.test/get?id=", kStore));
  EXPECT_FALSE(FindRoot("alert")) << "only the second start asks for a rating";
  // The update page ends in "id=", and the store id 42 from the settings is appended to it.
  Node::Create("prompt").Add<GetNewVersion>().RemindUpdate();
  EXPECT_EQ(FindRoot("alert")->At<Text>("card/title").GetText(), "新版本发布啦");
  Tap(FindRoot("alert")->At("card/second"));
  EXPECT_THAT(opened, ElementsAre("https://store.test/get?id=42"));
}

TEST_F(NativeTest, AnAlertKeepsItsOwnHandlerWhichMayViewTheStorePage) {
  BootAfter(0, "alert_plugin = Alert");
  RecordingBridge& bridge = RecordingBridge::InstallNew();
  MyAlert::Instance().ShowAlertDialog({"too", "few"});
  RoutineUtils::ShowHighPraise();
  // The dialog with only two texts made no call at all: these three all come from the rating
  // prompt.
  EXPECT_THAT(bridge.TakeCalls(),
              ElementsAre("Alert.mainActivity = <currentActivity>", "Alert.getInstance()",
                          StartsWith("Alert.showAlertView([Rate this game|")));

  // The alert on screen took its handler when it was shown, so clearing the shared one does not
  // stop the tap below from opening the store page.
  MyAlert::CallBack = nullptr;
  bridge.CallBack("onButtonTapped", {-2});
  EXPECT_THAT(bridge.TakeCalls(),
              ElementsAre("android.content.Intent.setAction(<ACTION_VIEW>)",
                          "android.net.Uri.parse(market://details?id=com.kivolabs.kivo)",
                          "android.content.Intent.setData(<android.net.Uri>)",
                          "android.content.Intent.setPackage(com.huawei.appmarket)",
                          "currentActivity.startActivity(<android.content.Intent>)"));
}

}  // namespace
}  // namespace kivo
