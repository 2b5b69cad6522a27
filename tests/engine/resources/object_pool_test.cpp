/*
 * Puts one pool through filling, draining to its limit, a double return and timed thinning.
 */
#include "engine/resources/object_pool.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace kivo {
namespace {

TEST(ObjectPoolTest, ReusesUpToItsLimitAndCullsIdleInstancesAFewAtATime) {
  ObjectPool pool("pool", Template(Fields::Parse("item", R"({"name": "item"})")),
                  {.preload = 2, .limit = 7, .cullAbove = 4, .cullSeconds = 5, .cullPerPass = 2});
  EXPECT_EQ(pool.IdleCount(), 2);
  std::vector<Node*> spawned;
  while (Node* instance = pool.Spawn()) spawned.push_back(instance);
  ASSERT_EQ(spawned.size(), 7u);

  pool.Despawn(*spawned[3]);
  pool.Despawn(*spawned[3]);
  EXPECT_FALSE(spawned[3]->IsActive());
  EXPECT_EQ(pool.Spawn(), spawned[3]);

  for (Node* instance : spawned) pool.Despawn(*instance);
  // All seven are idle now. A pass takes at most two and stops at the floor of four: 7 to 5, 5 to
  // 4, then nothing.
  for (const int idle : {5, 4, 4}) {
    StepSeconds(5.1);
    EXPECT_EQ(pool.IdleCount(), idle);
  }
}

}  // namespace
}  // namespace kivo
