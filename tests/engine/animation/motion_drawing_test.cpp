/*
 * Checks what armatures and particles hand to the renderer, by drawing the screen and reading back
 * the vertices. A plain white sprite stands in for content, so the colours read are the tints
 * alone. Each test builds its figure from JSON with a camera beside it, steps the frames and takes
 * one corner per sprite in the order of drawing.
 */
#include <gmock/gmock.h>

#include "engine/animation/particle_system.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/pass/draw_list.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/resources/template.h"
#include "support/frames.h"

namespace kivo {
namespace {

// A sprite that needs no compiled content.
struct Dot : Component {
  // Looks up the sprite on its own node, so a node with a dot must have one.
  void Load(const Fields&) override { GetNode().At<SpriteRenderer>().SetSprite(Sprite::White()); }
};

Node& Show(std::string_view json) {
  RegisterComponent<Dot>("dot");
  Node::Create("camera").Add<Camera>();
  return Template(Fields::Parse("test", json)).Instantiate();
}

// A corner of each sprite drawn, back to front.
std::vector<Vertex> Drawn() {
  // A sprite is two triangles, so every sixth vertex starts another one; batches may hold several.
  constexpr size_t kVerticesPerSprite = 6;
  std::vector<Vertex> corners;
  for (const Batch& batch : DrawScreen().Batches()) {
    for (size_t i = 0; i < batch.vertices.size(); i += kVerticesPerSprite) {
      corners.push_back(batch.vertices[i]);
    }
  }
  return corners;
}

TEST(MotionDrawingTest, AnArmatureDrawsEachActiveBoneOnceInOrderUnderEveryTint) {
  Node& figure = Show(R"({"name": "figure", "components": {"armature": {"play": "a", "animations": {
      "a": {"body": {"color": "#ff00ff"}, "body/arm": {"alpha": 0.5}, "hat": {"active": false}}}}},
    "children": [
      {"name": "body", "components": {"sprite": {"order": 9}, "dot": {}}, "children": [
        {"name": "arm", "components": {"sprite": {}, "dot": {}}}]},
      {"name": "hat", "components": {"sprite": {}, "dot": {}}}]})");
  // Tints multiply: the body's magenta under this cyan leaves blue. The arm lies below the body,
  // so it gets the same blue with its own alpha of 0.5.
  figure.At<Renderer>().SetTint({0, 1, 1, 1});
  StepFrames();
  const auto drawn = Drawn();
  // The hat is switched off by the animation, which leaves two. The body comes first in spite of
  // its order of 9, since the armature sets the order among its bones.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].color, ToPixel({0, 0, 1, 1}));
  EXPECT_EQ(drawn[1].color, ToPixel({0, 0, 1, 0.5f}));
}

TEST(MotionDrawingTest, AWorldParticleStaysBehindAndFallsDownTheScreen) {
  Node& emitter = Show(R"({"name": "cup", "rotation": 90, "components": {"sprite": {}, "dot": {},
    "particles": {"burst": 1, "life": 9, "gravity": 200, "space": "world"}}})");
  StepFrames();
  // Taken before the cup moves, as a particle in world space must not follow it.
  const Vec2 born = Drawn().at(0).position;
  emitter.SetLocalPosition(Vec2(3, 0));
  StepSeconds(1);
  ASSERT_EQ(Drawn().size(), 1u);
  // Falling from rest for one second at 200 covers half of that, 100. The cup is turned by 90
  // degrees, so this also shows that gravity does not turn with it.
  EXPECT_LT(glm::distance(Drawn()[0].position, born + Vec2(0, -100)), 3);
}

}  // namespace
}  // namespace kivo
