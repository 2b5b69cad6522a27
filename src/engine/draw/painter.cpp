#include "engine/draw/painter.h"

#include "engine/draw/pass/boxes.h"

namespace kivo {
namespace {

// Where the three slices along one axis begin and end. Borders that do not fit shrink together.
std::array<Vec2, 4> SliceEdges(const Sprite& sprite, const Rect& box) {
  const Vec2 low = sprite.Middle().min;
  const Vec2 high = sprite.Size() - sprite.Middle().max;
  const Vec2 fit = glm::min(Vec2(1), box.Size() / glm::max(low + high, Vec2(1)));
  return {box.min, box.min + low * fit, box.max - high * fit, box.max};
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
  DrawPart(sprite, {Vec2(0), sprite.Size()}, sprite.Bounds(), toWorld, color);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& box, const Affine& toWorld,
                            Color color) {
  const std::array<Vec2, 4> from{Vec2(0), sprite.Middle().min, sprite.Middle().max, sprite.Size()};
  const std::array<Vec2, 4> to = SliceEdges(sprite, box);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](const std::array<Vec2, 4>& edges) {
        return Rect{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
      };
      DrawPart(sprite, slice(from), slice(to), toWorld, color);
    }
  }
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
