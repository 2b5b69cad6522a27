#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace kivo {

void SpriteRenderer::Load(const Fields& fields) {
  Renderer::Load(fields);
  sprite_ = Sprite::FromField(fields["sprite"]);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite_) return;
  const Affine& toWorld = GetNode().LocalToWorld();
  const Vec2 scroll = glm::fract(GetMaterial().mainTextureOffset);
  if (scroll == Vec2(0)) return painter.DrawSprite(*sprite_, toWorld);

  // The frame looks at a tiling of the picture, of which up to four tiles are in it.
  const Vec2 size = sprite_->Size();
  for (const Vec2 tile : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 min = (scroll - tile) * size;
    painter.DrawPart(*sprite_, {min, min + size}, sprite_->Bounds(), toWorld);
  }
}

}  // namespace kivo
