/*
 * Gathers the sprites on and below a node into one renderer and drives it each frame. Awake moves
 * the sprites out of their nodes and adds the Clock, whose Animate calls Advance.
 */
#include "engine/animation/composite_renderer.h"

#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/actor.h"
#include "engine/scene/node.h"

namespace kivo {

// The frame loop calls only actors, and a renderer is none.
class CompositeRenderer::Clock final : public Actor {
 public:
  explicit Clock(CompositeRenderer& driven) : driven_(driven) {}

  void Animate() override {
    // The Clock is a component of its own, so the renderer's enabled flag has to be asked here.
    if (driven_->IsEnabled()) driven_->Advance(Time::DeltaTime());
  }

 private:
  Handle<CompositeRenderer> driven_;
};

CompositeRenderer::CompositeRenderer() = default;
CompositeRenderer::~CompositeRenderer() = default;

void CompositeRenderer::Awake() {
  TakeSprites(GetNode());
  GetNode().Add<Clock>(*this);
}

void CompositeRenderer::TakeSprites(Node& node) {
  if (const auto* const sprite = node.Get<SpriteRenderer>()) {
    sprites_.emplace_back(static_cast<SpriteRenderer*>(node.Release(*sprite).release()));
  }
  for (const auto& child : node.Children()) {
    if (!child->Get<CompositeRenderer>()) TakeSprites(*child);
  }
}

}  // namespace kivo
