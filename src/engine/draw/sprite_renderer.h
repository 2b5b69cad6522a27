#pragma once

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace kivo {

// Component "sprite". Shows a sprite with its pivot on the node, at 100 pixels a unit.
// Fields: "sprite" (a path; none), and a renderer's.
class SpriteRenderer final : public Renderer {
 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

  void Load(const Fields& fields) override;
  void Draw(Painter& painter) override;

 private:
  SpriteRef sprite_;
};

}  // namespace kivo
