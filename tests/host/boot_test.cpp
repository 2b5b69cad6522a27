/*
 * Starts the whole game and checks the order in which its parts come up, what holds the start back
 * and what ends it. The first test plays the Java side by hand, callback by callback; the others
 * let the support code carry the boot through. Saved files and recorded calls show how far a start
 * has come.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "host/events/event_dispatcher.h"
#include "host/game_core.h"
#include "host/modules/assetbundle_module.h"
#include "support/booted_game.h"
#include "support/recording_bridge.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using BootTest = HeadlessGame;

TEST_F(BootTest, TheStartWaitsForTheDialogAndThenForTheSplashAdvert) {
  Launch();
  RecordingBridge& bridge = RecordingBridge::InstallNew();
  application->StartGame();
  StepSeconds(1);
  const std::string privacy = "com.kivolabs.android.privacy.PrivacyManager";
  EXPECT_THAT(bridge.TakeCalls(),
              ElementsAre(privacy + ".getInstance()",
                          privacy + ".init(<currentActivity>, <" + privacy +
                              "$IPrivacyClosed>, privacy_huawei.html, protocol.html)"));

  bridge.CallBack("onPrivacyClosed", {true});
  // A second answer comes too late to count: the game does not quit, and the adverts are set up
  // once.
  bridge.CallBack("onPrivacyClosed", {false});
  StepSeconds(10);
  const std::string ads = "com.kivolabs.nuvex.ads.AdsManager";
  EXPECT_THAT(bridge.TakeCalls(), ElementsAre(ads + ".init(<currentActivity>, <" + ads +
                                              "$IAdsClient>, false, huawei, false, 5, )"));
  EXPECT_FALSE(application->HasQuit());
  // Ten seconds change nothing while the splash advert is open. Its end frees the orientation at
  // once, without a frame, and the boot then takes the frames that follow.
  EXPECT_EQ(ActiveSceneName(), "Start");
  EXPECT_EQ(Device::Current().orientation, ScreenOrientation::Portrait);

  bridge.CallBack("OnSplashComplete");
  EXPECT_THAT(bridge.TakeCalls(), ElementsAre(ads + ".cacheAds()"));
  EXPECT_EQ(Device::Current().orientation, ScreenOrientation::AutoRotation);
  StepSeconds(5);
  EXPECT_TRUE(GameCore::IsBooted());
}

TEST_F(BootTest, ThePanelManagerStartsAfterTheDataAndThenOpensTheTitle) {
  // Static, because a local class cannot use the function's ordinary variables.
  static std::string story;
  struct Panels : IGUIModule {
    void StartStep() override {
      const bool loaded = GameCore::Instance().MonoHandle().AssetbundleModule().ifAssetBundleLoaded;
      story += loaded ? "start " : "too early ";
    }
    void ShowTitle() override { story += "title "; }
    void FrameStep() override { story += "frame "; }
    void GuiStep() override { story += "gui "; }
  };
  Launch();
  // The factory has to be in place before the boot, which makes the panel manager from it.
  MonoHandle::SetGuiFactory([] { return std::make_unique<Panels>(); });
  BootToTitle();
  // The manager starts too late in its first frame for a frame step but in time for the GUI step.
  // The exchange also empties the story for the next check.
  EXPECT_EQ(std::exchange(story, ""), "start title gui ");
  StepFrames();
  EXPECT_EQ(story, "frame gui ");
}

TEST_F(BootTest, AMissingTableEndsTheStartWithItsName) {
  namespace fs = std::filesystem;
  const fs::path content = options.dataDir / "content";
  fs::create_directory(content);
  for (const auto& file : fs::directory_iterator(options.contentDir)) {
    const fs::path& entry = file.path();
    const fs::path copy = content / entry.filename();
    // The table folder is really copied, so that deleting a table below leaves the shared content
    // alone. Links are enough for the rest.
    entry.filename() == "binconfigdata" ? fs::copy(entry, copy) : fs::create_symlink(entry, copy);
  }
  fs::remove(content / "binconfigdata/kivoRole");
  options.contentDir = content;
  EXPECT_THAT([&] { Boot(); }, ThrowsMessage<std::runtime_error>(HasSubstr("kivoRole")));
  // The start ended before it wrote a profile.
  EXPECT_EQ(ReadSave("Player.dat"), "");
}

TEST_F(BootTest, OnlyAnAbsenceOfOverTwoSecondsRaisesTheReturnEvent) {
  Boot();
  int returns = 0;
  Events().addEventListener(EGameEvent::NO_OPERATION_COUNTDOWN,
                            Bind(Forever(), [&] { ++returns; }));
  // The expected numbers are running totals. Two absences of 1.9 seconds do not add up to one of
  // 3.8; only the single one of 2.01 raises the event, as soon as the focus returns.
  for (const auto& [seconds, expected] : {std::pair(1.9, 0), {1.9, 0}, {2.01, 1}}) {
    FrameLoop::SetFocus(false);
    FrameLoop::Step(seconds);
    FrameLoop::SetFocus(true);
    EXPECT_EQ(returns, expected);
  }
}

}  // namespace
}  // namespace kivo
