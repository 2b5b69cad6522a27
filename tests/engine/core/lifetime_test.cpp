/*
 * Checks what handles and signals do when the objects behind them end. Counter and Named are small
 * owners whose methods leave a trace, a count or a name in the shared list `heard`, so that a test
 * can tell who was called, how often and in which order. Objects end here in three ways: at the
 * end of a frame, at once, or by Retire().
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "support/frames.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Counter : Object {
  int calls = 0;
  void Count() { ++calls; }
  void CountTen() { calls += 10; }
};

std::vector<std::string> heard;

struct Named : Object {
  explicit Named(std::string name) : name(std::move(name)) {}
  std::string name;
  void Say() { heard.push_back(name); }
};

TEST(Handle, ReachesADisposedObjectUntilTheFrameEndsAndNeverItsSuccessor) {
  auto counter = std::make_unique<Counter>();
  const Handle<Counter> handle = counter.get();
  FreeAtEndOfFrame(std::move(counter));
  EXPECT_TRUE(handle);
  // Between disposal and the end of the frame the object can still be reached but no longer counts
  // as live.
  EXPECT_FALSE(handle.IsLive());

  StepFrames();
  const Counter successor;
  // The successor must take over the freed slot, or the checks below would not show that a handle
  // tells two users of one slot apart.
  ASSERT_EQ(successor.Id().slot, handle.Id().slot);
  EXPECT_EQ(handle, nullptr);
  EXPECT_THAT([&] { handle->Count(); }, ThrowsMessage<std::logic_error>(HasSubstr("Counter")));
}

TEST(Handle, IsEqualToOneOfTheSameTargetOrBothEmpty) {
  Counter live;
  // Both exist at the same time, so they are different targets; once freed, their handles equal
  // each other and an empty one.
  auto freed = std::make_unique<Counter>(), alsoFreed = std::make_unique<Counter>();
  const Handle<Counter> toLive = &live, toFreed = freed.get(), toAlsoFreed = alsoFreed.get();
  freed.reset();
  alsoFreed.reset();
  const Handle<Object> asObject = toLive;
  EXPECT_TRUE(toLive == Handle<Counter>(live));
  EXPECT_TRUE(Handle<Object>(toLive) == asObject);
  EXPECT_FALSE(toLive == toFreed);
  EXPECT_FALSE(toFreed == toLive);
  EXPECT_TRUE(toFreed == toAlsoFreed);
  EXPECT_TRUE(toFreed == Handle<Counter>());
  EXPECT_FALSE(Handle<Counter>() == toLive);
}

TEST(Signal, RemovesOneListenerByObjectAndMethod) {
  Counter a, b;
  Signal<> signal;
  for (Counter* counter : {&a, &a, &b}) signal.Add(Bind(counter, &Counter::Count));
  signal.Add(Bind(&b, &Counter::CountTen));
  // A fresh Bind matches a stored listener by object and method, so no token has to be kept. Only
  // one of the two equal entries of `a` goes, and `b` keeps Count when CountTen is removed, hence
  // 1 and 1.
  signal.Remove(Bind(&a, &Counter::Count));
  signal.Remove(Bind(&b, &Counter::CountTen));
  signal();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
}

TEST(Signal, WalksASnapshotPastFaultsAndEndedOwners) {
  Counter removed, added, retired;
  Signal<> signal;
  signal.Add(Bind(Forever(), [&] {
    signal.Remove(Bind(&removed, &Counter::Count));
    signal.Add(Bind(&added, &Counter::Count));
    retired.Retire();
    // The throw is counted as a fault and neither stops the walk nor reaches the caller. In the
    // same send the removed listener is still called, the added one is not yet, and the one whose
    // owner has retired is skipped.
    throw std::runtime_error("on purpose");
  }));
  signal.Add(Bind(&removed, &Counter::Count));
  signal.Add(Bind(&retired, &Counter::Count));
  signal();
  EXPECT_EQ(TakeFaultCount(), 1);
  EXPECT_EQ(removed.calls, 1);
  EXPECT_EQ(added.calls, 0);
  EXPECT_EQ(retired.calls, 0);
}

// What is added, removed or ended while some are set aside leaves the same order as in a list that
// never set them aside.
TEST(Signal, ListenersSetAsideComeBackInTheirPlaces) {
  Named away("away"), stays("stays"), removed("removed"), ended("ended"), added("added");
  Signal<> parked, never;
  const auto listen = [&](Named& owner) {
    for (Signal<>* signal : {&parked, &never}) signal->Add(Bind(&owner, &Named::Say));
  };
  const auto hear = [](const Signal<>& signal) {
    signal();
    return std::exchange(heard, {});
  };
  const auto isAway = [&](ObjectId id) {
    return id == away.Id() || id == removed.Id() || id == ended.Id();
  };
  for (Named* owner : {&away, &stays, &removed, &ended}) listen(*owner);

  parked.SetAside(isAway);
  listen(added);
  // Setting aside touches only the listeners present at that moment, so this second entry of
  // `away` is heard at once, while the first waits for Recall.
  listen(away);
  for (Signal<>* signal : {&parked, &never}) signal->Remove(Bind(&removed, &Named::Say));
  ended.Retire();
  EXPECT_THAT(hear(parked), ElementsAre("stays", "added", "away"));
  parked.Recall(isAway);
  EXPECT_THAT(hear(never), ElementsAre("away", "stays", "added", "away"));
  // The first "away" returns to the front and the later one stays last. What was removed or
  // retired in the meantime does not come back.
  EXPECT_THAT(hear(parked), ElementsAre("away", "stays", "added", "away"));
}

// Another address's listener is passed over, and the address is asked again at each one's turn,
// because a listener may change it.
TEST(Signal, SendsToTheAddressAsItStandsAtEachListenersTurn) {
  Named one("1"), two("2"), everybody("*"), alsoOne("1'");
  std::uint64_t address = 1;
  Signal<> signal;
  const auto sayAndTurnToTwo = [&] {
    one.Say();
    address = 2;
  };
  // With address 1 this listener speaks and turns the address to 2, so "2" is heard and "1'",
  // which also has address 1, is passed over.
  signal.Add(Bind(&one, sayAndTurnToTwo), 1);
  signal.Add(Bind(&everybody, &Named::Say));
  signal.Add(Bind(&two, &Named::Say), 2);
  signal.Add(Bind(&alsoOne, &Named::Say), 1);
  const auto hear = [&](std::uint64_t first) {
    address = first;
    signal.SendTo([&](std::uint64_t own) { return own == address; });
    return std::exchange(heard, {});
  };
  EXPECT_THAT(hear(1), ElementsAre("1", "*", "2"));
  EXPECT_THAT(hear(2), ElementsAre("*", "2"));
  // Address 0 matches none of the numbered listeners, but one added without an address hears every
  // send. A plain call, as below, ignores addresses altogether.
  EXPECT_THAT(hear(0), ElementsAre("*"));
  signal();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("1", "*", "2", "1'"));
}

}  // namespace
}  // namespace kivo
