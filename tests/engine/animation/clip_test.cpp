/*
 * Checks the two players of keyed animation, Animator with its states and triggers and Armature
 * with its counted plays, events and fades, as well as the curves beneath them. The tests build a
 * small box from JSON, step the frames by hand at 60 to the second and compare the lid's pose with
 * its rest pose. Both players can be marked unseen, which saves posing but must not change their
 * timing or what the game hears from them. Several tests therefore run a seen twin beside the
 * unseen one.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/curve.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/resources/template.h"
#include "support/frames.h"

namespace kivo {
namespace {

using testing::ElementsAre;

// The rest pose on which the numbers below build: the lid at (1, 2), and the key switched off with
// its collider enabled.
std::string Box(const std::string& components) {
  return R"({"name": "box", "components": {)" + components + R"(}, "children": [
    {"name": "lid", "position": [1, 2], "components": {"sprite": {}}},
    {"name": "key", "active": false, "components": {"collider": {"circle": [0, 0, 1]}}}]})";
}

Node& MakeBox(const std::string& components) {
  return Template(Fields::Parse("box", Box(components))).Instantiate();
}

// Clip values are offsets from rest, with 100 to a world unit, y downwards and angles clockwise:
// "open" takes the lid from y = 2 to y = 3 and turns it to -90. "close" runs the same clip
// backwards in half a second and then goes to "idle", while "opened" holds its end.
struct AnimatedBox {
  // One that leaves the key alone switches nothing on or off.
  explicit AnimatedBox(bool switchesKey = true)
      : box(MakeBox(R"("animator": {"triggers": {"shut": "close"}, "states": {
    "idle": {},
    "opened": {"endOf": "open"},
    "open": {"length": 1, "lid": {"y": [0, -100], "rotate": {"0": 0, "0.5": 90}})" +
                    std::string(switchesKey
                                    ? R"(, "key": {"active": [false, true], "collider": false})"
                                    : "") +
                    R"(},
    "close": {"reverse": "open", "length": 0.5, "next": "idle"}}})")) {}

  // Must stay before the two members below, which are initialised from it in order of declaration.
  Node& box;
  Animator& animator = box.At<Animator>();
  Node& lid = box.At("lid");
};

struct AnimatorTest : testing::Test, AnimatedBox {};

TEST_F(AnimatorTest, ATriggerWaitsForTheNextActiveStepAndTheFinishedStateStays) {
  // Steps taken while the box is inactive neither use up the trigger nor lose it, and activation
  // alone does not act on it: the state is still "idle" until the next step.
  box.SetActive(false);
  animator.SetTrigger("open");
  StepFrames(3);
  box.SetActive(true);
  EXPECT_EQ(animator.State(), "idle");
  StepFrames(20);
  EXPECT_FALSE(box.At("key").IsActive());
  box.SetActive(false);
  StepFrames(50);
  box.SetActive(true);
  // Only active frames count: 20 before the pause and 39 here make 59 of the 60 that "open" lasts,
  // so the next one finishes it. The 50 between add nothing.
  StepFrames(39);
  EXPECT_FALSE(animator.Finished("open"));
  StepFrames();
  EXPECT_TRUE(animator.Finished("open"));
  StepSeconds(2);
  EXPECT_TRUE(animator.Finished("open"));
  EXPECT_EQ(lid.LocalPosition(), Vec3(1, 3, 0));
  EXPECT_EQ(lid.LocalRotation(), -90);
}

TEST_F(AnimatorTest, WhatAStateLeavesOutReturnsToRestAndWhatItHoldsIsTheGamesToChange) {
  animator.Play("opened");
  StepFrames();
  EXPECT_EQ(lid.LocalPosition().y, 3);
  EXPECT_TRUE(box.At("key").IsActive());
  EXPECT_FALSE(box.At<Collider2D>("key").IsEnabled());
  // The state switches the key when it begins, not at every step, so the game's own change stays
  // although "opened" is still playing.
  box.At("key").SetActive(false);
  StepFrames();
  EXPECT_FALSE(box.At("key").IsActive());

  animator.Play("idle");
  // "idle" names neither the lid nor the key, so both the lid's height and the collider go back to
  // rest.
  StepFrames();
  EXPECT_EQ(lid.LocalPosition().y, 2);
  EXPECT_TRUE(box.At<Collider2D>("key").IsEnabled());
}

// The trigger is taken by value because a coroutine keeps its parameters in its frame but only
// refers to what a reference names. The string for the answer must therefore outlive the routine.
Routine NoteEnd(Animator& animator, std::string trigger, std::string& endedIn) {
  co_await PlayToEnd(animator, trigger);
  endedIn = animator.State();
}

TEST_F(AnimatorTest, AWaiterSeesTheEndBeforeTheNextStateAndIsNotFooledByAnEarlierRun) {
  std::string endedIn;
  StartRoutine(&box, NoteEnd(animator, "shut", endedIn));
  StepFrames();
  // "close" begins at the open end, so the lid is near y = 3 after one frame, although it was at 2
  // before.
  EXPECT_GT(lid.LocalPosition().y, 2.9f);
  StepSeconds(0.6);
  // The animator has already moved on to "idle", yet the waiter recorded "close": it was resumed
  // at the end of that state, before the change.
  EXPECT_EQ(endedIn, "close");
  EXPECT_EQ(animator.State(), "idle");

  animator.SetTrigger("open");
  StepSeconds(2);
  // "open" is already finished here. The waiter must wait for the run that its own trigger starts,
  // so nothing is noted after 0.9 s, and "open" only after 1.1 s.
  StartRoutine(&box, NoteEnd(animator, "open", endedIn));
  StepSeconds(0.9);
  EXPECT_EQ(endedIn, "close");
  StepSeconds(0.2);
  EXPECT_EQ(endedIn, "open");
}

TEST(Animator, UnseenItPlaysOnWithoutMovingAndSeenAgainShowsWhereItWouldBe) {
  // Both leave the key alone, as a state that switches something keeps posing even when unseen.
  AnimatedBox unseen(false), seen(false);
  Animator& animator = unseen.animator;
  const Node& lid = unseen.lid;
  for (Animator* each : {&animator, &seen.animator}) each->SetTrigger("open");
  animator.SetSeen(false);
  StepSeconds(0.25);
  EXPECT_EQ(lid.LocalPosition().y, 2);
  EXPECT_EQ(animator.State(), "open");
  // The pose is caught up within this call; no step lies between it and the checks.
  animator.SetSeen(true);
  EXPECT_GT(lid.LocalPosition().y, 2);
  EXPECT_EQ(lid.LocalPosition(), seen.lid.LocalPosition());
  EXPECT_EQ(lid.LocalRotation(), seen.lid.LocalRotation());

  animator.SetSeen(false);
  StepSeconds(2);
  EXPECT_TRUE(animator.Finished("open"));
  animator.SetSeen(true);
  EXPECT_EQ(lid.LocalPosition(), Vec3(1, 3, 0));
  EXPECT_EQ(lid.LocalRotation(), -90);
}

// What it switches on and off is game logic, which must not wait until it is seen.
TEST_F(AnimatorTest, UnseenItStillSwitchesNodesAndColliders) {
  AnimatedBox seen;
  for (Animator* each : {&animator, &seen.animator}) each->SetTrigger("open");
  animator.SetSeen(false);
  StepSeconds(1.5);
  EXPECT_TRUE(box.At("key").IsActive());
  EXPECT_FALSE(box.At<Collider2D>("key").IsEnabled());
  // With switches in the state, the lid is moved too, and stands exactly where the seen twin's
  // does.
  EXPECT_EQ(lid.LocalPosition(), seen.lid.LocalPosition());
}

TEST_F(AnimatorTest, AnUnknownTriggerIsAFault) {
  // A misspelt trigger is reported rather than thrown. Taking the count also keeps the expected
  // fault from being left over.
  animator.SetTrigger("opne");
  EXPECT_EQ(TakeFaultCount(), 1);
}

TEST(ClipTest, MistakesFailAtLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"lod": {"x": 1}})", "no node \"lod\""},
      {R"({"lid": {"turn": 1}})", "cannot change \"turn\""},
      {R"({"lid": {"x": {"soon": 1}}})", "not a time"},
      {R"({"length": 1, "lid": {"x": {"2": 1}}})", "outside"},
      {R"({"lid": {"x": []}})", "no keys"},
      {R"({"lid": {"collider": true}})", "no collider"},
      {R"({"next": "b"})", "no clip \"b\""},
      {R"({"reverse": "a"})", "from itself"},
  };
  for (const auto& [clip, reason] : cases) {
    // Each clip becomes the only state and is called "a". That is why "b" does not exist and why
    // reversing "a" means reversing itself.
    const std::string json = Box(R"("animator": {"states": {"a": )" + clip + "}}");
    EXPECT_THAT([&] { Template::Validate("box", json); },
                testing::ThrowsMessage<FieldError>(testing::HasSubstr(reason)));
  }
}

TEST(CurveTest, ASmoothCurveNeverOvershootsItsKeys) {
  // A steep rise next to a flat stretch is where a smooth curve tends to swing past its keys. The
  // check allows 0.5 give or take 0.50001, which is the keys' own range from 0 to 1 with room for
  // rounding.
  const Curve curve = Curve::Spread({0, 0.02f, 1, 1, 0}, {});
  for (float time = 0; time <= 1; time += 0.01f) EXPECT_NEAR(curve.At(time), 0.5f, 0.50001f);
}

struct ArmatureTest : testing::Test {
  ArmatureTest() {
    // Completions and frame events go into the same list, so that their order relative to each
    // other can be checked.
    const auto hear = Bind(&box, [this](const std::string& name) { heard.push_back(name); });
    armature.OnComplete.Add(hear);
    armature.OnFrameEvent.Add(hear);
  }
  float X() const { return armature.BonePosition("lid").x; }

  // "slide" takes one second and moves the lid evenly from x = 1 to x = 2. Its events are listed
  // out of order on purpose: they must be raised by time.
  static constexpr std::string_view kSlidingLid = R"("armature": {"animations": {
    "slide": {"ease": "linear", "lid": {"x": [0, 100]}, "events": {"last": 1, "first": 0}},
    "rest": {"length": 1, "loop": true}}})";
  Node& box = MakeBox(std::string(kSlidingLid));
  Armature& armature = box.At<Armature>();
  std::vector<std::string> heard;
};

TEST_F(ArmatureTest, PlaysItsCountWithFrameEventsBeforeCompletion) {
  // A looping animation never completes, so three seconds of it leave nothing in the list.
  armature.Play("rest");
  StepSeconds(3);
  armature.Play("slide", 2);
  StepSeconds(3);
  // The events come once per pass, but the completion comes once, after the last pass.
  EXPECT_THAT(heard, ElementsAre("first", "last", "first", "last", "slide"));
  EXPECT_EQ(X(), 2);

  heard.clear();
  armature.Play("slide", Armature::kForever);
  StepSeconds(1.5);
  EXPECT_THAT(heard, ElementsAre("first", "last", "first"));
}

TEST_F(ArmatureTest, UnseenItRaisesItsEventsInTimeButLeavesItsBonesAlone) {
  armature.Play("slide", Armature::kForever);
  armature.SetSeen(false);
  StepSeconds(1.5);
  EXPECT_THAT(heard, ElementsAre("first", "last", "first"));
  // The bone still stands where it was when it went unseen; only being seen again brings it to the
  // middle of the second pass.
  EXPECT_NEAR(X(), 1, 1e-3);
  armature.SetSeen(true);
  EXPECT_NEAR(X(), 1.5f, 0.02f);
}

TEST_F(ArmatureTest, UnseenItFadesFromWhereItsBonesWouldStand) {
  Armature& seen = MakeBox(std::string(kSlidingLid)).At<Armature>();
  for (Armature* each : {&armature, &seen}) each->Play("slide", Armature::kForever);
  armature.SetSeen(false);
  StepSeconds(0.5);
  // Both would stand at 1.5 now, though the unseen one has not been posed there. If it faded from
  // the pose it last showed, it would start from 1, which is also where "rest" leads, and would
  // differ from its twin.
  for (Armature* each : {&armature, &seen}) each->FadeIn("rest", 0.5f);
  StepSeconds(0.25);
  armature.SetSeen(true);
  EXPECT_EQ(X(), seen.BonePosition("lid").x) << "half way through the fade";
}

TEST_F(ArmatureTest, ANegativeTimeScalePlaysFromTheEnd) {
  armature.timeScale = -1;
  armature.Play("slide");
  // Playing backwards poses the lid at the end at once, before any step, and the events then come
  // in reverse order.
  EXPECT_NEAR(X(), 2, 1e-3);
  StepSeconds(1);
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(heard, ElementsAre("last", "first", "slide"));
}

TEST_F(ArmatureTest, SeekingPosesAtOnceAndAFadeBlendsFromThere) {
  // Frames are counted at 24 to the second, so frame 12 is the middle of "slide". The pose then
  // holds through the second that follows, and seeking raises no events, not even the one at time
  // 0.
  armature.StopAtFrame("slide", 12);
  EXPECT_NEAR(X(), 1.5f, 1e-3);
  StepSeconds(1);
  armature.FadeIn("rest", 0.4f);
  StepSeconds(0.2);
  // Half way through the fade from 1.5 to the rest position 1.
  EXPECT_NEAR(X(), 1.25f, 1e-3);
  StepSeconds(0.2);
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ArmatureTest, AnAnimationThatAListenerReplacesDoesNotComplete) {
  // Added after the fixture's own listener, so "last" is recorded before "slide" is replaced. The
  // replacement comes at the very moment at which "slide" would complete, and no completion may
  // follow.
  armature.OnFrameEvent.Add(Bind(&box, [this](const std::string& name) {
    if (name == "last") armature.Play("rest");
  }));
  armature.Play("slide");
  StepSeconds(2);
  EXPECT_THAT(heard, ElementsAre("first", "last"));
  EXPECT_TRUE(armature.IsPlaying());
}

TEST_F(ArmatureTest, IsTheOnlyRendererThatASearchFinds) {
  // The lid has a sprite of its own, but the search answers just the armature, even with inactive
  // nodes included.
  EXPECT_EQ(box.AllInChildren<Renderer>(Inactive::Include).size(), 1u);
}

}  // namespace
}  // namespace kivo
