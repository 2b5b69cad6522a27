/*
 * Makes actors that write to one shared list when they are stepped, then compares the list with
 * the order expected after each frame. Actions hung on an actor change, add or free other actors
 * in the middle of a step, which is where the stepping order is easiest to break. Each test must
 * clear the list before the frames it judges.
 */
#include "engine/scene/actor.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "support/frames.h"

namespace kivo {
namespace {

using testing::ElementsAre;

std::vector<std::string> stepped;

struct Stepper : Actor {
  std::function<void()> then;
  void Update() override {
    stepped.push_back(GetNode().name);
    // The action is taken out before it is called, so it runs in one step only.
    if (then) std::exchange(then, nullptr)();
  }
};

Stepper& MakeStepper(std::string name, Node* parent = nullptr) {
  return Node::Create(std::move(name), parent).Add<Stepper>();
}

// One actor's step wakes or stops others: those after it step in the same frame, in the order in
// which they were made; those before it from the next frame on.
TEST(Actor, StepsWhatIsWokenLaterInTheSameFrameAndWhatIsStoppedNoMore) {
  Node& group = Node::Create("group");
  Stepper* made = nullptr;
  Stepper& before = MakeStepper("before");
  before.SetEnabled(false);
  Stepper& waker = MakeStepper("waker");
  Stepper& woken = MakeStepper("woken");
  woken.SetEnabled(false);
  Stepper& stopped = MakeStepper("stopped");
  MakeStepper("in_group", &group);
  group.SetActive(false);
  waker.then = [&] {
    before.SetEnabled(true);
    woken.SetEnabled(true);
    stopped.SetEnabled(false);
    group.SetActive(true);
    made = &MakeStepper("made");
  };

  stepped.clear();
  StepFrames();
  // The step has already passed "before", so that one waits a frame. "stopped" is cut off ahead of
  // its turn, and "made" joins at the end of the same pass.
  EXPECT_THAT(stepped, ElementsAre("waker", "woken", "in_group", "made"));
  stepped.clear();
  // Switching off its own node does not undo the step under way: "woken" is listed once more and
  // is gone from the next frame.
  woken.then = [&] { woken.GetNode().SetActive(false); };
  StepFrames();
  EXPECT_THAT(stepped, ElementsAre("before", "waker", "woken", "in_group", "made"));
  stepped.clear();
  StepFrames();
  EXPECT_THAT(stepped, ElementsAre("before", "waker", "in_group", "made"));
  for (Stepper* actor : {&before, &waker, &woken, &stopped, made}) actor->GetNode().Destroy();
  group.Destroy();
  StepFrames();
}

TEST(Actor, OneFreedInAnotherOnesStepIsNotSteppedAgain) {
  Stepper& freer = MakeStepper("freer");
  Stepper& freed = MakeStepper("freed");
  // The actor is deleted at once, while the pass that would reach it next is still running. It
  // must never be stepped, so the list holds only "freer", once for each frame.
  freer.then = [&] { freed.GetNode().Release(freed).reset(); };
  stepped.clear();
  StepFrames(2);
  EXPECT_THAT(stepped, ElementsAre("freer", "freer"));
}

struct Animated : Actor {
  void Start() override { stepped.push_back("start"); }
  void Animate() override { stepped.push_back("animate"); }
};

// The steps that an actor leaves as they are cost it nothing once it has been through them.
TEST(Actor, IsPassedByInTheStepsThatItLeavesAlone) {
  Animated& animated = Node::Create("animated").Add<Animated>();
  Stepper& stepper = MakeStepper("stepper");
  stepped.clear();
  StepFrames(2);
  EXPECT_THAT(stepped, ElementsAre("start", "stepper", "animate", "stepper", "animate"));
  EXPECT_TRUE(animated.Skips(Actor::Step::Update));
  EXPECT_TRUE(animated.Skips(Actor::Step::LateUpdate));
  EXPECT_FALSE(animated.Skips(Actor::Step::Animate));
  EXPECT_FALSE(stepper.Skips(Actor::Step::Update));
  EXPECT_TRUE(stepper.Skips(Actor::Step::Animate));
}

}  // namespace
}  // namespace kivo
