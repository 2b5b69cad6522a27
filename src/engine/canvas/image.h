#pragma once

#include "engine/canvas/graphic.h"

namespace kivo {

// A sprite stretched over its node's rectangle; without a sprite, a box of its colour.
class Image final : public Graphic {
 public:
  void Load(const Fields& fields) override;
  // An image whose rectangle has no size takes its sprite's.
  void Awake() override;
  void Draw(Painter& painter) override;

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  // Makes the rectangle as large as the sprite, a unit for a pixel.
  void SetNativeSize();

 private:
  SpriteRef sprite_;
};

}  // namespace kivo
