/*
 * Looks for leaks by playing the same round of the town many times and comparing the scene's nodes
 * and the heap before and after. The rounds before the first measurement let whatever is loaded
 * once and kept settle, so that it does not count as growth. The node count must match exactly,
 * while the heap gets a small allowance.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "drive/run.h"
#include "drive/stage.h"
#include "drive/temporary_folder.h"
#include "engine/scene/node.h"
#include "support/folders.h"

// The sanitizers' allocator keeps books of its own.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace kivo {
namespace {

// Whatever piles up (objects, listeners, routines, tweens) shows here.
size_t HeapBytes() {
  // The symbol is weak, so its address is null unless a sanitizer's runtime is linked in; calling
  // it without this test would crash.
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the arenas and counted apart, so both numbers are needed.
  return heap.uordblks + heap.hblkhd;
}

size_t CountNodes(const std::vector<std::unique_ptr<Node>>& nodes) {
  size_t count = nodes.size();
  for (const auto& node : nodes) count += CountNodes(node->Children());
  return count;
}

TEST(MemoryTest, StaysLevelOverAHundredChangesOfLocation) {
  // 13 rounds make 104 changes, so a leak of only 60 bytes per change adds up to 6240 bytes and
  // exceeds the 6144 allowed below.
  constexpr int kWarmingRounds = 2, kRounds = 13;  // Of eight changes each.
  constexpr size_t kGiveBytes = 6 * 1024;  // The allocator keeps a few freed blocks at hand.

  const std::filesystem::path scripts = SourceFolder() / "tests/play";
  const TemporaryFolder data;
  // The stage gets a copy as its data folder, so that playing does not alter the save in the
  // source tree.
  std::filesystem::copy(scripts / "saves/finished", data.path);
  Stage stage({.dataDir = data.path, .contentDir = BuildFolder() / "content", .headless = true}, "",
              BuildFolder() / "shots/memory");
  const auto play = [&](const char* file, int times) {
    // The script lives only as long as this call, so its memory is released again before the heap
    // is measured.
    const Script script = ReadScript(scripts / file);
    for (; times > 0; --times) {
      if (!PlayLines(script.sittings.front().lines, stage)) return false;
    }
    return true;
  };

  ASSERT_TRUE(play("to_map.steps", 1) && play("round_of_town.steps", kWarmingRounds));
  const size_t nodes = CountNodes(Node::Roots()), bytes = HeapBytes();
  ASSERT_TRUE(play("round_of_town.steps", kRounds));
  EXPECT_EQ(CountNodes(Node::Roots()), nodes);
  EXPECT_LE(HeapBytes(), bytes + kGiveBytes);
}

}  // namespace
}  // namespace kivo
