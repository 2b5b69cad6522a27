/*
 * Checks which colliders a point hits and in what order. The first test compares shapes under a
 * turned and stretched parent with points worked out by hand; the second fills a fixed array with
 * the nearest hits.
 */
#include "engine/physics/raycast.h"

#include <gmock/gmock.h>

#include <array>

#include "support/touch_screen.h"

namespace kivo {
namespace {

TEST(Raycast, ShapesFollowTheirNodesTransform) {
  // A local point (x, y) lands at (10 - y, 2x). The box therefore covers x from 9.5 to 10.5 and y
  // from 0 to 4, and the circle becomes an ellipse round (5, 0), 1 wide and 2 high to each side.
  // (18, 3) falls between the arms of the cup.
  Node& root = BuildNode(R"({"name": "root", "position": [10, 0], "rotation": 90, "scale": [2, 1],
    "children": [
      {"name": "box", "components": {"collider": {"box": [1, 0, 2, 1]}}},
      {"name": "circle", "components": {"collider": {"circle": [0, 5, 1]}}},
      {"name": "cup", "components": {"collider": {"offset": [0, -10],
        "polygon": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}}}]})");
  const std::pair<Vec2, std::string> cases[] = {
      {{10, 3.9f}, "box"}, {{10, 4.1f}, ""}, {{10.6f, 2}, ""}, {{5, 1.9f}, "circle"},
      {{5.9f, 1.5f}, ""},  {{18, 1}, "cup"}, {{18, 3}, ""},    {{19.5f, 3}, "cup"}};
  for (const auto& [point, expected] : cases) {
    const RaycastHit2D hit = Raycast({point});
    EXPECT_EQ(hit ? hit.collider->GetNode().name : "", expected) << point.x << "," << point.y;
  }
  const Rect bounds = root.At<Collider2D>("circle").Bounds();
  EXPECT_NEAR(glm::distance(bounds.min, {4, -2}) + glm::distance(bounds.max, {6, 2}), 0, 1e-4);

  root.SetLocalScale({0, 0});
  // A scale of 0 cannot be undone to bring the point into local space, so nothing is hit.
  EXPECT_FALSE(Raycast({{10.5f, 0}}));
}

TEST(Raycast, KeepsTheNearestLiveHitsThatFit) {
  Node& root = Node::Create("root");
  const auto add = [&](std::string name, float z) -> Collider2D& {
    Node& node = Node::Create(std::move(name), &root);
    node.SetLocalPosition(Vec3(0, 0, z));
    auto& collider = node.Add<Collider2D>();
    collider.SetCircle({}, 1);
    return collider;
  };
  add("far", 5);
  add("second", 0);
  add("inactive", -9).GetNode().SetActive(false);
  add("disabled", -9).SetEnabled(false);
  // It has the same depth as "second" and was created later, so only its place among the siblings
  // puts it in front.
  add("first", 0).GetNode().SetSiblingIndex(0);
  add("near", -1);

  std::array<RaycastHit2D, 3> hits;
  // Four colliders qualify and three fit, so "far" is dropped.
  ASSERT_EQ(Raycast({}, hits), 3);
  std::vector<std::string> names;
  for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->GetNode().name);
  EXPECT_THAT(names, testing::ElementsAre("near", "first", "second"));

  EXPECT_EQ(Raycast({{9, 9}}, hits), 0);
  // A miss also clears the hit left from the call before. An empty hit does not match even an
  // empty handle.
  EXPECT_FALSE(hits[0]);
  EXPECT_FALSE(hits[0].Is(Handle<Collider2D>()));
}

}  // namespace
}  // namespace kivo
