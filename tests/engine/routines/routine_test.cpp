/*
 * Steps routines frame by frame and compares the frame numbers they noted with exact lists. The
 * lists count from frame 0, so each test relies on a clock that has not yet been stepped.
 */
#include "engine/routines/routine.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/frames.h"

namespace kivo {
namespace {

using testing::ElementsAre;

struct Story : Object {
  std::vector<int> frames;
  RoutineHandle self;

  void Note() { frames.push_back(Time::FrameCount()); }

  Routine TwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
  }
  Routine EveryWait() {
    Note();
    co_await TwoFrames();
    Note();
    co_await EndOfFrame();
    Note();
    co_await WaitSeconds(0.5f);
    Note();
    co_await WaitRealSeconds(2);
    Note();
  }
  // Stopping takes hold at the next wait, not at the call: the note after Stop is still made in
  // frame 1, and none follows it.
  Routine StopItself() {
    for (;;) {
      co_await NextFrame();
      self.Stop();
      Note();
    }
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
  }
  Routine AwaitFailure() {
    co_await Fail();
    Note();
  }
};

TEST(Routine, WaitsExactlyAndNestsWithoutAnExtraFrame) {
  Story story;
  const RoutineHandle routine = StartRoutine(&story, story.EveryWait());
  StepFrames(32);
  FrameLoop::Step(2);  // A stall: real time passes, game time hardly does.
  // Half a second from frame 2 takes thirty frames, hence 32. The two-second stall is one single
  // frame, hence 33.
  EXPECT_THAT(story.frames, ElementsAre(0, 2, 2, 32, 33));
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, EndsByItsOwnHandWithItsOwnerOrOnAFault) {
  Story stopping, retired, failing;
  stopping.self = StartRoutine(&stopping, stopping.StopItself());
  StartRoutine(&retired, retired.EveryWait());
  retired.Retire();
  StartRoutine(&failing, failing.AwaitFailure());
  StepFrames(5);
  EXPECT_THAT(stopping.frames, ElementsAre(1));
  EXPECT_THAT(retired.frames, ElementsAre(0));
  // The nested throw leaves through the awaiting routine too, so its note is never reached, yet it
  // counts as one fault.
  EXPECT_THAT(failing.frames, ElementsAre());
  EXPECT_EQ(TakeFaultCount(), 1);
}

}  // namespace
}  // namespace kivo
