/*
 * Checks the node tree and the templates that build it. The node tests compare world positions
 * before and after a change of parent and follow a destroyed node to the end of its frame. The
 * template tests build a tree from JSON, search it by path and by component, and expect each
 * faulty template to be refused with the path of its mistake.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "engine/resources/template.h"
#include "support/frames.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Marker : Component {
  int number = 0;
  // The only key read here, so a misspelt one beside it is reported as unknown.
  void Load(const Fields& fields) override { number = fields["number"].AsInt(); }
};

TEST(Node, KeepsItsPlaceInTheWorldUnderAnyParent) {
  // The second scale mirrors the parent. Both have equal size on the two axes, because an uneven
  // scale under a rotation would shear the child, which no local rotation and scale could undo.
  for (const Vec2 scale : {Vec2(2, 2), Vec2(-0.5f, 0.5f)}) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({3, -1, 2});
    parent.SetLocalRotation(40);
    parent.SetLocalScale(scale);
    Node& node = Node::Create("node");
    node.SetLocalPosition({1, 2, -1});
    node.SetLocalRotation(15);
    const Vec2 corner = node.ToWorld({1, 2});

    node.SetParent(&parent);
    EXPECT_LT(glm::distance(node.ToWorld({1, 2}), corner), 1e-4f);
    EXPECT_FLOAT_EQ(node.Position().z, -1);
    parent.SetLocalPosition({4, -1});
    // The parent moved by one in x, and the child must follow by the same world distance despite
    // the parent's rotation and scale.
    EXPECT_LT(glm::distance(node.ToWorld({1, 2}), corner + Vec2(1, 0)), 1e-4f);
    EXPECT_THROW(parent.SetParent(&node), std::logic_error);
  }
}

TEST(Node, StaysFiniteUnderAZeroScale) {
  Node& flat = Node::Create("flat");
  // A zero scale has no inverse, so no local position can be worked out from the world one. The
  // node keeps its local (1, 2) instead, and (1, 1) lands on (2, 3) once the scale is back.
  flat.SetLocalScale({0, 0});
  Node& node = Node::Create("node");
  node.SetLocalPosition({1, 2});
  node.SetParent(&flat);
  flat.SetLocalScale({1, 1});
  EXPECT_EQ(node.ToWorld({1, 1}), Vec2(2, 3));
}

TEST(Node, ChildrenMovedOutOfADestroyedNodeSurvive) {
  const Handle<Node> box = Node::Create("box");
  const Handle<Node> left = Node::Create("left", box.Get());
  const Handle<Node> rescued = Node::Create("rescued", box.Get());
  box->Destroy();
  box->Destroy();
  // Destruction waits for the frame to be stepped, so a child can still be moved out after the
  // call, even after a repeated one.
  rescued->SetParent(nullptr);
  StepFrames();
  EXPECT_FALSE(box);
  EXPECT_FALSE(left);
  EXPECT_TRUE(rescued.IsLive());
}

TEST(Template, BuildsATreeThatCanBeSearched) {
  RegisterComponent<Marker>("marker");
  Node& root = Template(Fields::Parse("test", R"({"name": "root", "children": [
      {"name": "off", "active": false, "children": [
          {"name": "deep", "components": {"marker": {"number": 1}}}]},
      {"name": "on", "components": {"marker": {"number": 2}}}]})"))
                   .Instantiate();
  EXPECT_EQ(root.At<Marker>("off/deep/").number, 1);
  EXPECT_EQ(root.GetInChildren<Marker>()->number, 2);
  // With inactive nodes included, the search goes down into "off" before it comes to "on", so it
  // finds 1 rather than 2.
  EXPECT_EQ(root.GetInChildren<Marker>(Inactive::Include)->number, 1);
  // Order follows the branches and not the depth: "deep" lies lower, but its parent comes before
  // "on".
  EXPECT_TRUE(root.At("off/deep").ComesBefore(root.At("on")));
  EXPECT_FALSE(root.At("on").ComesBefore(root.At("off/deep")));
  EXPECT_EQ(InstantiateCopy(root.At("off")).At<Marker>("deep").number, 1);
  EXPECT_THAT([&] { root.At("on/gone"); }, ThrowsMessage<std::logic_error>(HasSubstr("on/gone")));
}

TEST(Template, ValidationPointsAtTheMistake) {
  RegisterComponent<Marker>("marker");
  const std::pair<std::string, std::string> cases[] = {
      {R"({"marker": {"number": 1, "nmuber": 2}})", "/components/marker/nmuber: unknown key"},
      {R"({"marker": {"number": "one"}})", "/components/marker/number: expected a whole number"},
      {R"({"marker": {}})", "/components/marker: \"number\" is missing"},
      {R"({"mraker": {}})", "/components/mraker: unknown component"},
  };
  for (const auto& [components, message] : cases) {
    const std::string json = R"({"name": "root", "components": )" + components + "}";
    EXPECT_THAT([&] { Template::Validate("test", json); },
                ThrowsMessage<FieldError>(HasSubstr(message)));
  }
  // Validating must leave no nodes behind, even when it ends in an error.
  EXPECT_TRUE(Node::Roots().empty());
}

}  // namespace
}  // namespace kivo
