/*
 * Checks the title, map, loading, intro, hint and line screens by touching them and stepping time.
 * The advert tests start the game with a recording bridge, where an advert stays open until
 * CloseAdvert answers its callback, so taps can be made while one is pending. The other tests
 * begin in a booted game and open their panels directly, then compare the panel stack and the
 * nodes before and after a deadline.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "engine/core/device.h"
#include "engine/core/fault.h"
#include "engine/input/gestures.h"
#include "host/events/event_dispatcher.h"
#include "host/settings.h"
#include "support/booted_game.h"
#include "support/recording_bridge.h"
#include "support/tap.h"
#include "ui/hints/ui_cathedral_tips.h"
#include "ui/minigames/ui_line.h"
#include "ui/panels/advert_request.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_loading.h"
#include "ui/screens/ui_start_anim.h"

namespace kivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum UIPanelID;

// The panel must exist, but a parked one will do.
Node& RootOf(UIPanelID panel) { return Handle<UIBase>(Gui().GetExistedPanel(panel))->GetNode(); }

// At the title, with adverts that stay open until the test closes them.
class AdvertButtonsTest : public HeadlessGame {
 protected:
  AdvertButtonsTest() {
    Launch();
    // Installed before the boot to the title, so that what the boot asks of Android already goes
    // to the recorder.
    bridge = &RecordingBridge::InstallNew();
    BootToTitle();
    StepSeconds(3.5);
  }

  int AdvertsShown() const {
    // TakeCalls empties the record, so each count covers only the time since the last one, and
    // other calls taken with it are lost.
    return std::ranges::count_if(bridge->TakeCalls(), [](const std::string& call) {
      return call.ends_with("showInterstitial()");
    });
  }
  void CloseAdvert() const {
    // Goes to the callback handed over last, so an advert must have been requested; the frames
    // then let its outcome take effect.
    bridge->CallBack("OnInterstitialClosed");
    StepFrames(2);
  }

  RecordingBridge* bridge = nullptr;
};

TEST_F(AdvertButtonsTest, StartWorksAgainAfterItsRequestWasRefused) {
  const Node& start = RootOf(Init).At("btns/btn_start");
  AdvertRequest other;
  // Keeps a request with an empty action pending, so the tap on start is refused and closing the
  // advert leads nowhere.
  other.Start(Forever(), Bind(Forever(), [] {}));
  Tap(start);
  CloseAdvert();
  EXPECT_EQ(Gui().CurShowPanelID(), Init);

  bridge->TakeCalls();
  Tap(start);
  // The first tap's request is still pending, so this one must not bring a second advert.
  Tap(start);
  EXPECT_EQ(AdvertsShown(), 1);
  CloseAdvert();
  EXPECT_EQ(Gui().CurShowPanelID(), StartAnim);
}

TEST_F(AdvertButtonsTest, OnlyTheFirstBuildingIsFreeAndARefusedOneWorksAgain) {
  Gui().ShowPanel(Bigmap);
  const Node& first = RootOf(Bigmap).At("buildings/1/night");
  const Node& second = RootOf(Bigmap).At("buildings/2/night");
  const auto leaveLoading = [] {
    EXPECT_EQ(Gui().CurShowPanelID(), Loading);
    Gui().ClosePanel(Loading, EUIpanelCloseType::Default);
  };
  Tap(first);
  EXPECT_EQ(AdvertsShown(), 0);
  leaveLoading();

  // The free visit is used up, so the same building now asks for an advert. The tap on the second
  // is refused while that one is open.
  Tap(first);
  Tap(second);
  EXPECT_EQ(AdvertsShown(), 1);
  EXPECT_EQ(Gui().CurShowPanelID(), Bigmap);
  CloseAdvert();
  leaveLoading();

  // The earlier refusal must not have left this building blocked.
  Tap(second);
  CloseAdvert();
  leaveLoading();
}

TEST_F(AdvertButtonsTest, TheTitlesOtherButtonsOpenTheirPages) {
  std::vector<std::string> opened;
  Device::Current().openUrl = [&](const std::string& url) { opened.push_back(url); };
  Tap(RootOf(Init).At("btns/btnmoreapp"));
  EXPECT_THAT(opened, IsEmpty());
  // Set after the first tap, so the button has to read the page when it is tapped.
  Settings::Current().more_apps_page = "https://example.org/games";
  Tap(RootOf(Init).At("btns/btnmoreapp"));
  EXPECT_THAT(opened, ElementsAre("https://example.org/games"));

  Tap(RootOf(Init).At("btns/btn_privacy_en"));
  EXPECT_THAT(bridge->TakeCalls(), Contains(HasSubstr("showPrivacy")));
}

using ScreensTest = BootedGame;

TEST_F(ScreensTest, LoadingShowsOneAnimationForItsTimeAndCanBeUsedAgain) {
  int finished = 0;
  for (int show = 0; show < 4; ++show) {
    UILoading::FakeLoad([&] { ++finished; });
    // Just short of the end: the action has not run in this round, and two frames later it has.
    // The single armature shows that repeated use does not pile up animations.
    StepSeconds(2.48);
    EXPECT_EQ(RootOf(Loading).AllInChildren<Armature>().size(), 1u);
    EXPECT_EQ(finished, show);
    StepFrames(2);
    EXPECT_EQ(finished, show + 1);
    EXPECT_THAT(Gui().PanelStack(), IsEmpty());
  }
}

TEST_F(ScreensTest, LoadingEndsEveryTouchAndOutlivesAFaultInItsAction) {
  int lifted = 0;
  Gestures::Instance().TouchUp.Add(Bind(Forever(), [&](const Gesture&) { ++lifted; }));
  Fingers::Press(0, {500, 500});
  StepFrames();
  // The action throws when the loading ends. The fault is counted, and the page must still close.
  UILoading::FakeLoad([] { throw std::runtime_error("no such place"); });
  StepFrames();
  // The finger was never lifted by the test; the loading page ended its touch.
  EXPECT_EQ(lifted, 1);
  StepSeconds(2.6);
  EXPECT_EQ(TakeFaultCount(), 1);
  EXPECT_THAT(Gui().PanelStack(), IsEmpty());
}

TEST_F(ScreensTest, TheIntrosWhirlwindWaitsForItsCue) {
  int finished = 0;
  Gui().ShowPanel(StartAnim, DStartAnim{[&] { ++finished; }});
  const Armature& whirl = RootOf(StartAnim).At<Armature>("whirl");
  // The cue falls between the first and the second second, and by the tenth the intro has finished
  // once and disposed of itself.
  StepSeconds(1);
  EXPECT_FALSE(whirl.IsPlaying());
  StepSeconds(1);
  EXPECT_TRUE(whirl.IsPlaying());
  StepSeconds(8);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Gui().GetExistedPanel(StartAnim), nullptr);
}

TEST_F(ScreensTest, AParkedMapComesBackWithTheTimeOfDayOfTheLocation) {
  Gui().ShowPanel(Bigmap);
  Events().dispatch(HVGameEvent::HIDE_BIGMAP);
  // Sent while the map is parked. When shown again it must have the day's sky transparent and the
  // night's land opaque.
  Events().dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
  EXPECT_EQ(RootOf(Bigmap).LocalScale(), Vec2(0));
  Events().dispatch(HVGameEvent::SHOW_BIGMAP);
  EXPECT_EQ(RootOf(Bigmap).LocalScale(), Vec2(1));
  EXPECT_EQ(RootOf(Bigmap).At<Image>("sky/day").GetColor().a, 0);
  EXPECT_EQ(RootOf(Bigmap).At<Image>("land/night").GetColor().a, 1);
}

TEST_F(ScreensTest, APictureHintTakesATapOnlyOnceItStandsAndTellsWhenItHasGone) {
  bool closed = false;
  Gui().ShowPanel(CathedralTips, DTips{5, [&] { closed = true; }});
  EXPECT_EQ(RootOf(CathedralTips).At<Image>("target").GetSprite(),
            Sprite::Load("images/kivoscene/seashore/hai_juan"));
  // Comes too early and is ignored; had it counted, closed would be true before the second tap.
  Tap(RootOf(CathedralTips));
  StepSeconds(2);
  Tap(RootOf(CathedralTips));
  // The tap only starts the closing; the callback follows once the hint has gone.
  EXPECT_FALSE(closed);
  StepSeconds(0.5);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Gui().GetExistedPanel(CathedralTips), nullptr);
}

TEST_F(ScreensTest, ALineTurnsWithTheFingerAndLocksJustPastItsGoal) {
  const auto& panel = static_cast<UILine&>(*Gui().ShowPanel(Line));
  StepFrames();
  const Node& line = RootOf(Line).At("Tube1/line");  // It stands at 90 degrees; its goal is at 0.
  const Vec2 pivot = Gui().UICamera().WorldToScreenPoint(line.Position());
  // The finger takes it ten degrees off its middle, and the drag begins ten further on.
  const auto turnTo = [&](float degrees) {
    // The line stays 20 degrees behind the finger: turnTo(175) puts the finger at 195.
    Fingers::Move(0, pivot + Rotated({180, 0}, degrees + 20));
    StepFrames();
  };
  Fingers::Press(0, pivot + Rotated({180, 0}, 100));
  StepFrames();
  turnTo(90);
  EXPECT_NEAR(line.Rotation(), 90, 0.1);
  // None of these lock: 175 is 5 short of a half turn, 352 is 8 short of a full one, and 12 is too
  // far past.
  for (const float degrees : {175, 352, 12}) {
    turnTo(degrees);
    EXPECT_NEAR(line.Rotation(), degrees, 0.1);
    EXPECT_EQ(panel.connectCount, 0) << degrees;
  }
  // 5 degrees past the half turn, which counts like the goal at 0, so the line locks and gives way
  // to its finished picture.
  turnTo(185);
  EXPECT_EQ(panel.connectCount, 1);
  EXPECT_FALSE(line.IsActive());
  EXPECT_TRUE(RootOf(Line).At("Tube1/finish").IsActive());
  // 8 past the goal, but a locked line is not counted twice.
  turnTo(8);
  EXPECT_EQ(panel.connectCount, 1);

  // Ends the drag first, so that the tap in the corner is a touch of its own and closes the panel.
  Fingers::LiftAll();
  Fingers::Press(0, {100, 100});
  Fingers::Lift(0, {100, 100});
  StepFrames();
  EXPECT_EQ(Gui().GetExistedPanel(Line), nullptr);
}

}  // namespace
}  // namespace kivo
