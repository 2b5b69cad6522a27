#pragma once

#include <memory>
#include <vector>

#include "engine/draw/renderer.h"

namespace kivo {

class SpriteRenderer;

// A renderer that moves by itself and is made of the sprites drawn on and below its node. It takes
// those over when it wakes, so to the game it is one renderer, with one order and one tint.
class CompositeRenderer : public Renderer {
 public:
  CompositeRenderer();
  ~CompositeRenderer() override;

  void Awake() override;

 protected:
  // In hierarchy order. Those of a composite further down stay with that one.
  const std::vector<std::unique_ptr<SpriteRenderer>>& Sprites() const { return sprites_; }

  // Called once a frame while it is active and enabled.
  virtual void Advance(float seconds) = 0;

 private:
  class Clock;

  void TakeSprites(Node& node);

  std::vector<std::unique_ptr<SpriteRenderer>> sprites_;
};

}  // namespace kivo
