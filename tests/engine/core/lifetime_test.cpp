#include <gmock/gmock.h>

#include "engine/core/signal.h"
#include "support/frames.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Counter : Object {
  int calls = 0;
  void Count() { ++calls; }
  void CountTen() { calls += 10; }
};

TEST(Handle, ReachesADisposedObjectUntilTheFrameEndsAndNeverItsSuccessor) {
  auto counter = std::make_unique<Counter>();
  const Handle<Counter> handle = counter.get();
  FreeAtEndOfFrame(std::move(counter));
  EXPECT_TRUE(handle);
  EXPECT_FALSE(handle.IsLive());

  StepFrames();
  const Counter successor;
  ASSERT_EQ(successor.Id().slot, handle.Id().slot);
  EXPECT_EQ(handle, nullptr);
  EXPECT_THAT([&] { handle->Count(); }, ThrowsMessage<std::logic_error>(HasSubstr("Counter")));
}

TEST(Signal, RemovesOneListenerByObjectAndMethod) {
  Counter a, b;
  Signal<> signal;
  for (Counter* counter : {&a, &a, &b}) signal.Add(Bind(counter, &Counter::Count));
  signal.Add(Bind(&b, &Counter::CountTen));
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

}  // namespace
}  // namespace kivo
