/*
 * Sends the game's web requests over the real network code to a server inside the test. It covers
 * the advert configuration and the list of further apps with its pictures. Frames are stepped
 * until no transfer is left, and then the tests look at what the server was asked and what the
 * game made of the answers. Bad, cut or absent answers must cost only the content, never the start
 * of the game.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/core/device.h"
#include "engine/resources/scene_loader.h"
#include "host/ads/ad_data.h"
#include "host/game_core.h"
#include "host/settings.h"
#include "platform/curl_transport.h"
#include "platform/graphics/image_files.h"
#include "support/booted_game.h"
#include "support/loopback_server.h"
#include "support/tap.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// The real network, counting what is under way so that a test can wait for its end.
class WatchedNetwork final : public HttpTransport {
 public:
  // Static, because the transport is handed over when it is installed and the tests keep no
  // pointer to it.
  static inline int started = 0;
  static inline int ended = 0;

  explicit WatchedNetwork(HttpLimits limits) : network_(OpenNetwork(limits)) {}

  std::unique_ptr<HttpTransfer> Get(const std::string& url) override {
    ++started;
    return std::make_unique<Transfer>(network_->Get(url));
  }

 private:
  struct Transfer final : HttpTransfer {
    explicit Transfer(std::unique_ptr<HttpTransfer> transfer) : real(std::move(transfer)) {}
    // Counted when the transfer is let go and not when an answer arrives, so one that is given up
    // or times out ends as well.
    ~Transfer() override { ++ended; }
    std::optional<HttpResponse> Poll() override { return real->Poll(); }

    std::unique_ptr<HttpTransfer> real;
  };

  std::unique_ptr<HttpTransport> network_;
};

class RequestsTest : public HeadlessGame {
 protected:
  void Connect(HttpLimits limits = {}) {
    Launch();
    HttpTransport::Install(std::make_unique<WatchedNetwork>(limits));
    // Both hosts are set only after the launch and point to the local server.
    Settings::Current().ad_config_host = Settings::Current().more_apps_host = server.Url();
  }

  static void Settle() {
    for (int quiet_frames = 0; quiet_frames < 5; StepFrames()) {
      // One quiet frame is not enough, because an answer can lead to further requests, as the app
      // list does to its pictures. Any transfer under way sets the count back to 0, and five quiet
      // frames in a row end the wait.
      quiet_frames = WatchedNetwork::started == WatchedNetwork::ended ? quiet_frames + 1 : 0;
    }
  }

  void ExpectTheStartToGoOn() {
    // With consent already on file, no dialog holds back the start.
    WriteSave("privacy_accepted", "");
    application->StartGame();
    Settle();
    StepSeconds(5);
    EXPECT_TRUE(GameCore::IsBooted());
  }

  static Node& ShowMoreApps() {
    LoadScene("MoreApps");
    Settle();
    return *FindRoot("list");
  }

  static bool IsShown(const Node& tile) {
    // A tile needs both: a visible image of its own and an active first child.
    return tile.At<Image>().GetColor().a > 0 && tile.Child(0).IsActive();
  }

  std::string Picture(int side) const {
    // The encoder writes to a file, so the bytes take a detour through the data folder, where
    // ReadSave finds them. The side length lets a test tell one picture from another.
    SavePng(Bitmap(side, side), options.dataDir / "picture.png");
    return ReadSave("picture.png");
  }

  // Short, so that a host that never answers costs the test a tenth of a second for each request.
  static constexpr HttpLimits kImpatient = {.timeout = std::chrono::milliseconds(100)};
  LoopbackServer server;
};

TEST_F(RequestsTest, WithoutHostsNothingIsSent) {
  Connect();
  // Clears the hosts that Connect has just filled in.
  Settings::Current() = {};
  ShowMoreApps();
  ExpectTheStartToGoOn();
  EXPECT_EQ(WatchedNetwork::started, 0);
}

TEST_F(RequestsTest, TheAdvertConfigurationIsReadWhenItIsGood) {
  Connect();
  const std::pair<std::string, std::string> answers[] = {
      {R"({"splashId":"s1","limits":3,"test":true,"new":1})", "s1"},
      {R"({"splashId":"s1","limits":"many"})", ""},
      {"<html>", ""}};
  for (const auto& [body, splashId] : answers) {
    server.Serve("/getConfig.php", body);
    AdData data;
    StartRoutine(Forever(), RequestAdData(data));
    Settle();
    EXPECT_EQ(data.splashId, splashId) << body;
  }
  ExpectTheStartToGoOn();
  // Three requests from the loop and one from the start of the game.
  ASSERT_EQ(server.Requests().size(), 4u);
  EXPECT_THAT(server.Requests().back(),
              MatchesRegex(R"(/getConfig.php\?id=com.kivolabs.kivo&ver=[0-9.]+&_r=[0-9]{1,3})"));
}

TEST_F(RequestsTest, ASilentHostHangsNeitherTheListNorTheStart) {
  Connect(kImpatient);
  EXPECT_FALSE(IsShown(ShowMoreApps().At("phone/app1")));
  ExpectTheStartToGoOn();
  // One for the app list and one for the advert configuration; neither is tried again.
  EXPECT_EQ(WatchedNetwork::started, 2);
}

TEST_F(RequestsTest, ABadListFillsNoTileAndFetchesNoPicture) {
  // A window of four to three gets the layout for tablets.
  options.size = WindowSize{1440, 1080};
  Connect();
  server.Serve("/cp/getNuvexInfo", R"({"apps":[{"icon":)");
  const Node& list = ShowMoreApps();
  EXPECT_TRUE(list.At("pad").IsActive());
  EXPECT_FALSE(list.At("phone").IsActive());
  EXPECT_FALSE(IsShown(list.At("pad/app1")));
  EXPECT_THAT(server.Requests(),
              ElementsAre("/cp/getNuvexInfo?app_id=com.kivolabs.kivo&platform=huawei"));
}

TEST_F(RequestsTest, TilesShowTheListedAppsAndOpenTheirStorePages) {
  // The file and its path have to be ready before Connect, which launches the game.
  WriteSave("settings.conf", "store_page = https://store.test/app/");
  options.settingsFile = options.dataDir / "settings.conf";
  Connect();
  std::vector<std::string> opened;
  Device::Current().openUrl = [&](const std::string& url) { opened.push_back(url); };
  // The names of the icons and of the badge are completed with the base address, so "icon" is
  // fetched as "/icon".
  server.Serve("/cp/getNuvexInfo", R"({"baseUrl":")" + server.Url() + R"(/","more":"badge","apps":[
      {"icon":"icon","link":"market://details?id=org.test.one"},
      {"icon":"broken","link":"short"},
      {"icon":"icon","link":"market://details?id=../x;`rm` $y"}]})");
  server.Serve("/badge", Picture(24));
  server.Serve("/icon", Picture(64));
  server.Serve("/broken", "no picture");

  const Node& phone = ShowMoreApps().At("phone");
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(IsShown(phone.Child(i)));
    Tap(phone.Child(i));
  }
  // The second tile has no readable picture and the fourth no app. Both stay hidden, and tapping
  // them opens nothing.
  EXPECT_THAT(shown, ElementsAre(true, false, true, false));
  EXPECT_EQ(phone.At<Image>("app1").GetSprite()->Size(), Vec2(64));
  EXPECT_EQ(phone.At<Image>("app1/badge").GetSprite()->Size(), Vec2(24));
  // Only the id is taken from the market link and put behind the configured page. Characters with
  // a meaning in an address are escaped, so the slash becomes %2F and the id stays one single part
  // of the path.
  EXPECT_THAT(opened, ElementsAre("https://store.test/app/org.test.one",
                                  "https://store.test/app/..%2Fx%3B%60rm%60%20%24y"));
}

}  // namespace
}  // namespace kivo
