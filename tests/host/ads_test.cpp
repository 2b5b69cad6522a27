/*
 * Runs interstitial requests as routines against a bridge that records the calls to the Java side
 * and lets the test play the advert's callbacks. Each answer is collected in a list, so a test
 * sees both its value and the frame in which it came.
 */
#include <gmock/gmock.h>

#include "host/ads/ads_module.h"
#include "support/booted_game.h"
#include "support/recording_bridge.h"

namespace kivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using enum AdsModule::EAdState;

class AdsTest : public HeadlessGame {
 protected:
  RecordingBridge& BootRecorded() {
    Launch();
    // Installed between launch and boot, so that calls made during the boot reach the recorder
    // too.
    RecordingBridge& bridge = RecordingBridge::InstallNew();
    Boot();
    return bridge;
  }

  RoutineHandle Request() {
    const auto note = Bind(Forever(), [this](AdsModule::EAdState s) { answers.push_back(s); });
    return StartRoutine(Forever(), Ads().ReqInterstitialAdRoutine(note));
  }

  std::vector<AdsModule::EAdState> answers;
};

TEST_F(AdsTest, OneRequestRunsAtATimeAndIsAnsweredTheFrameAfterTheClose) {
  RecordingBridge& bridge = BootRecorded();
  Request();
  Request();
  // The second request is dropped while the first runs: one show call here and, at the end, one
  // answer rather than two.
  EXPECT_THAT(bridge.TakeCalls(), Contains(EndsWith("AdsManager.showInterstitial()")).Times(1));
  bridge.CallBack("OnInterstitialShow");
  StepSeconds(1);
  bridge.CallBack("OnInterstitialClosed");
  EXPECT_THAT(answers, IsEmpty());
  StepFrames();
  EXPECT_THAT(answers, ElementsAre(Success));
}

TEST_F(AdsTest, FailsInTheNextFrameWhenNoneIsReadyOrOneIsShowing) {
  RecordingBridge& bridge = BootRecorded();
  bridge.answer = false;
  Request();
  EXPECT_THAT(answers, IsEmpty());
  StepFrames();

  bridge.answer = true;
  // An advert that no request asked for is on screen now, so the request fails although the bridge
  // answers yes again.
  bridge.CallBack("OnInterstitialShow");
  Request();
  StepFrames();
  EXPECT_THAT(answers, ElementsAre(Fail, Fail));
  EXPECT_THAT(bridge.TakeCalls(), Not(Contains(EndsWith("showInterstitial()"))));
}

TEST_F(AdsTest, AStoppedRequestMakesWayAtOnceAndLeavesItsSuccessorAlone) {
  RecordingBridge& bridge = BootRecorded();
  Request().Stop();
  Request();
  StepFrames(2);
  // Whatever the stopped routine cleans up must not clear the mark of the request that followed
  // it.
  EXPECT_TRUE(Ads().ifCurExsistInterstitalProcess());
  bridge.CallBack("OnInterstitialClosed");
  StepFrames();
  EXPECT_THAT(answers, ElementsAre(Success));
}

TEST_F(AdsTest, OnTheDesktopNothingIsHeldBack) {
  Boot();
  for (int i = 0; i < 2; ++i) {
    Request();
    StepFrames();
  }
  EXPECT_THAT(answers, ElementsAre(Success, Success));
}

}  // namespace
}  // namespace kivo
