/*
 * Checks delayed calls, number texts and the walk over a node tree. Callbacks add letters to a
 * string, so that one comparison shows both what ran and in which order. Time moves only when a
 * test steps it.
 */
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "host/util/extensions.h"
#include "host/util/frame_helper.h"
#include "host/util/wait_handle.h"
#include "support/frames.h"

namespace kivo {
namespace {

TEST(WaitHandleTest, RunsFrameWaitsBeforeRealTimeOnesInTheOrderAdded) {
  Node::Create("timer").Add<WaitHandle>();
  std::string ran;
  const auto note = [&](char what) { return Bind(Forever(), [&ran, what] { ran += what; }); };
  WaitHandle::StartAfterSeconds(2.5f, note('s'));
  // This one queues another wait and then throws, which must not keep the waits after it from
  // running.
  WaitHandle::StartAfterFrames(2, Bind(Forever(), [&] {
                                 WaitHandle::StartAfterFrames(0, note('0'));
                                 throw std::runtime_error("a fault on purpose");
                               }));
  WaitHandle::StartAfterFrames(2, note('2'));
  WaitHandle::StartAfterFrames(3, note('3'));
  StepFrames();
  EXPECT_EQ(ran, "");
  FrameLoop::Step(2.5);  // A stall, of which game time sees little.
  // The second frame is due for both two-frame waits. The wait of zero frames, queued meanwhile,
  // runs in the same step behind '2', and the timed one comes last although it was added first.
  EXPECT_EQ(ran, "20s");
  StepFrames(2);
  EXPECT_EQ(ran, "20s3");
  EXPECT_EQ(TakeFaultCount(), 1);
}

TEST(ExtensionsTest, ReadsAndWritesNumberTexts) {
  EXPECT_EQ(Extensions::String2Vec3(""), Vec3(0));
  // A space before a number is accepted and a fourth number is ignored.
  EXPECT_EQ(Extensions::String2Vec3("1;-2.5; 3;4"), Vec3(1, -2.5f, 3));
  EXPECT_EQ(Extensions::String2Color(""), (Color{0, 0, 0, 0}));
  EXPECT_EQ(Extensions::Vector2ConfigVal({1, 2.5f, 0}, 2), "1.00;2.50;0.00");
  // Too few numbers, an empty one, no number at all, and a comma as the decimal sign.
  for (const char* text : {"1", "1;", "1;x", "1,5;2"}) {
    EXPECT_THROW(Extensions::String2Vec2(text), std::invalid_argument) << text;
  }
}

TEST(ExtensionsTest, InvokeRunsTheLatestActionAfterTheDelay) {
  Node::Create("helper").Add<FrameHelper>();
  std::string ran;
  Extensions::Invoke(Bind(Forever(), [&] { ran += "a"; }), 1);
  Extensions::Invoke(Bind(Forever(), [&] { ran += "b"; }), 5);
  StepSeconds(0.9f);
  EXPECT_EQ(ran, "");
  StepSeconds(0.2f);
  // The second call replaces the action but not the time: "b" runs by the first delay of 1, not
  // after 5.
  EXPECT_EQ(ran, "b");
}

TEST(ExtensionsTest, AnInterruptedWalkVisitsTheChildButNotWhatIsBelowIt) {
  Node& root = Node::Create("r");
  Node::Create("x", &Node::Create("a", &root));
  Node::Create("y", &Node::Create("b", &root));
  std::string visited;
  Extensions::TraverseChildrenToDo(
      root, [&](Node& node) { visited += node.name; },
      [](const Node& node) { return node.name == "a"; });
  // The walk goes depth first and stops below "a", so "x" is left out, but it carries on with "b"
  // and "y".
  EXPECT_EQ(visited, "raby");
}

}  // namespace
}  // namespace kivo
