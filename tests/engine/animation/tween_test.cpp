/*
 * Checks tweens by stepping frames, 60 to the second, and reading the moved node and a count of
 * completions. The main concern is how a tween may end: by itself, by Kill or Complete, with its
 * owner or target, or by a fault, and whether its callback is heard.
 */
#include <gtest/gtest.h>

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace kivo {
namespace {

struct TweenTest : testing::Test {
  // A later OnComplete on the returned tween replaces this counter, so such a tween is not
  // counted.
  Tween Rise(float to, float seconds) {
    return TweenLocalY(&owner, node, to, seconds).OnComplete([this] { ++completions; });
  }
  float Y() const { return node.LocalPosition().y; }

  Object owner;
  Node& node = Node::Create("moved");
  int completions = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsOnItsLastFrame) {
  const Tween tween = Rise(8, 1);
  StepFrames(30);
  // Easing out gives 1 - 0.5 * 0.5 = 0.75 of the way at half time, which is 6 of 8.
  EXPECT_NEAR(Y(), 6, 1e-4);
  StepFrames(29);
  EXPECT_TRUE(tween.IsRunning());
  StepFrames();
  EXPECT_EQ(Y(), 8);
  EXPECT_FALSE(tween.IsRunning());
  StepFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroLengthCompletesAtTheNextStepEvenWhenStartedByATween) {
  // The inner tween waits for the following step rather than running within this one. Only it is
  // counted, as the outer one's counter is replaced.
  Rise(1, 0).OnComplete([this] { Rise(2, 0); });
  EXPECT_EQ(Y(), 0);
  StepFrames();
  EXPECT_EQ(Y(), 1);
  StepFrames();
  EXPECT_EQ(Y(), 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillIsSilentAndCompleteIsNot) {
  Rise(5, 1).Kill();
  StepSeconds(2);
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(completions, 0);

  const Tween tween = Rise(5, 1);
  // Completing from within the update that Complete itself causes must neither recurse nor count
  // twice.
  tween.OnUpdate([tween] { tween.Complete(); });
  tween.Complete();
  EXPECT_EQ(Y(), 5);
  tween.Complete();
  // An endless tween has no end to jump to: it stops without moving the node or calling back.
  Rise(9, 1).SetLoops(Tween::kForever).Complete();
  StepSeconds(2);
  EXPECT_EQ(Y(), 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerItsTargetOrItsOwnCallback) {
  const auto count = [this] { ++completions; };
  Node& doomed = Node::Create("doomed");
  Tween::Sequence(&owner).AppendInterval(0.1f).Append(
      TweenScale(&owner, doomed, Vec2(2), 0.1f).OnComplete(count));
  Object leaving;
  TweenLocalY(&leaving, node, 1, 0.1f).OnComplete(count);
  // Would complete at its first step, but is killed in the update just before.
  Tween self = Rise(0, 0);
  self.OnUpdate([&] { self.Kill(); });
  doomed.Destroy();
  leaving.Retire();
  StepSeconds(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Y(), 0);
}

TEST_F(TweenTest, AFaultEndsOnlyItsTween) {
  TweenValue(&owner, 0, 1, 1, [](float) { throw std::runtime_error("on purpose"); });
  Rise(1, 0.5f);
  StepSeconds(1);
  // The faulty tween would have run for 60 frames; a single fault shows that it ended at the
  // first.
  EXPECT_EQ(TakeFaultCount(), 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APartOfASequenceStartsFromWhereThePreviousLeftOffAndLoopsFromTheSameStart) {
  // One pass lasts three seconds: 0 to 1 eased, so 0.75 at half time; then 10 to 20 evenly, as the
  // callback has moved the node to 10; then a pause. Each pass begins from 0 again, not from the
  // 20 it ended at, and counts once.
  Tween::Sequence(&owner)
      .Append(Rise(1, 1).OnComplete([this] { node.SetLocalPosition(Vec2(0, 10)); }))
      .Append(Rise(20, 1).SetEase(Ease::Linear))
      .AppendInterval(1)
      .SetLoops(Tween::kForever);
  for (int pass = 1; pass <= 3; ++pass) {
    StepSeconds(0.5);
    EXPECT_NEAR(Y(), 0.75f, 1e-3);
    StepSeconds(1);
    EXPECT_NEAR(Y(), 15, 1e-3);
    StepSeconds(1.5);
    EXPECT_EQ(completions, pass);
  }
}

TEST_F(TweenTest, APathStartsAtTheNodeKeepsAnEvenSpeedAndFacesAhead) {
  node.SetLocalPosition(Vec2(1, 0));
  // The node's own place is the first point, so the path is 1 + 3 = 4 long and takes a second per
  // unit: after two seconds it is one unit up the second leg.
  TweenLocalPath(&owner, node, {{2, 0, 0}, {2, 3, 0}}, 4, PathType::Linear, Facing::AlongPath)
      .SetEase(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(node.LocalPosition().x, 1.5f, 1e-4);
  StepSeconds(1.5);
  EXPECT_NEAR(Y(), 1, 1e-4);
  StepSeconds(2);
  EXPECT_EQ(node.LocalPosition(), Vec3(2, 3, 0));
  EXPECT_NEAR(node.LocalRotation(), 90, 0.1);
}

TEST(PathTest, ACurvePassesThroughItsPointsAndSurvivesRepeatedOnes) {
  // The repeated point adds a stretch of no length, which must not shift the middle away from the
  // top at (1, 1).
  const Path arch({{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom);
  EXPECT_LT(glm::distance(arch.At(0.5f), Vec3(1, 1, 0)), 1e-3);
  // Above the straight line from the start to the top, so the path really is curved.
  EXPECT_GT(arch.At(0.25f).y, arch.At(0.25f).x);
  EXPECT_EQ(Path({{1, 2, 0}, {1, 2, 0}}, PathType::CatmullRom).At(0.5f), Vec3(1, 2, 0));
}

TEST(EaseTest, NoEasingJumps) {
  // Covers the easings up to OutBounce, so one added after it in the enum would go unchecked.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    for (float time = 0; time < 1; time += 0.001f) {
      ASSERT_NEAR(Eased(Ease(ease), time), Eased(Ease(ease), time + 0.001f), 0.01f)
          << ease << " at " << time;
    }
  }
}

}  // namespace
}  // namespace kivo
