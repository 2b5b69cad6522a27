#include "engine/draw/painter.h"

#include "engine/draw/pass/boxes.h"

namespace kivo {

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
  DrawPart(sprite, {Vec2(0), sprite.Size()}, sprite.Bounds(), toWorld, color);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& box,
                       const Affine& toWorld, Color color) {
  if (!HasArea(part)) return;
  const Vec2 scale = box.Size() / part.Size();
  const Affine toBox{{scale.x, 0}, {0, scale.y}, box.min - part.min * scale};
  const Affine toView = worldToView_ * toWorld * toBox;

  // Turned pieces would leave pinholes where the corner of one meets the side of another.
  const Sprite::Piece whole{sprite.Visible()};
  const bool turned = toView.x.y != 0 || toView.y.x != 0;
  for (const Sprite::Piece& piece : turned ? std::span(&whole, 1) : std::span(sprite.Pieces())) {
    const Rect area = Intersection(piece.area, part);
    if (!HasArea(area)) continue;
    std::array<Vec2, 4> corners = Corners(area);
    for (Vec2& corner : corners) corner = toView * corner;
    Emit(sprite, {area, piece.opaque}, corners, color);
  }
}

void Painter::DrawQuad(const Sprite& sprite, const Rect& part, const std::array<Vec2, 4>& corners,
                       Color color) {
  std::array<Vec2, 4> inView = corners;
  for (Vec2& corner : inView) corner = worldToView_ * corner;
  Emit(sprite, {part}, inView, color);
}

void Painter::Emit(const Sprite& sprite, const Sprite::Piece& piece,
                   const std::array<Vec2, 4>& inView, Color color) {
  constexpr Pixel kWhite{255, 255, 255, 255};
  const Pixel pixel = ToPixel(color * tint_);

  BatchState state = state_;
  if (pixel != kWhite) {
    state.shading = Shading::Tinted;
  } else if (piece.opaque && state.stencil != Stencil::Mark) {
    state.shading = Shading::Solid;
  }

  const std::array<Vec2, 4> inFrame = Corners(piece.area);
  Quad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {inView[i], sprite.Texel(inFrame[i]), pixel};
  list_.Add(sprite.GetTexture(), state, quad);
}

}  // namespace kivo
