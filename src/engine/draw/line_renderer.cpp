/*
 * Draws a line as one quad for each segment, with the picture spread over the whole length. Draw
 * measures the line first, then walks it again, handing each segment its share of the picture.
 */
#include "engine/draw/line_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace kivo {

void LineRenderer::Load(const Fields& fields) {
  Renderer::Load(fields);
  GetMaterial().mainTexture = Sprite::FromField(fields["sprite"]);
  width = fields["width"].AsFloat(width);
  useWorldSpace = false;
  for (const Fields& point : fields["points"].Items()) positions_.push_back(point.AsVec2());
}

void LineRenderer::Draw(Painter& painter) {
  const int last = static_cast<int>(positions_.size()) - 1;
  const Affine toWorld = useWorldSpace ? Affine() : GetNode().LocalToWorld();
  const auto point = [&](int i) { return toWorld * positions_[Clamp(i, 0, last)]; };
  // Neighbouring segments share their edge, so a bend has neither gap nor overlap.
  const auto halfAcross = [&](int i) {
    // At a bend this is the direction between both neighbours; at an end the clamped index leaves
    // just the one segment's direction.
    const Vec2 along = Normalized(point(i + 1) - point(i - 1));
    return Vec2(-along.y, along.x) * (width / 2);
  };

  float length = 0;
  for (int i = 0; i < last; ++i) length += glm::distance(point(i), point(i + 1));
  // Also covers no points or a single one, and keeps the division below from dividing by zero.
  if (length == 0) return;

  const SpriteRef& picture = GetMaterial().mainTexture;
  const Sprite& sprite = picture ? *picture : *Sprite::White();
  const float pixelsPerUnit = sprite.Visible().Size().x / length;
  Rect part = sprite.Visible();
  for (int i = 0; i < last; ++i) {
    const Vec2 from = point(i), to = point(i + 1);
    const Vec2 fromSide = halfAcross(i), toSide = halfAcross(i + 1);
    part.max.x = part.min.x + glm::distance(from, to) * pixelsPerUnit;
    painter.DrawQuad(sprite, part, {from - fromSide, to - toSide, to + toSide, from + fromSide});
    part.min.x = part.max.x;
  }
}

}  // namespace kivo
