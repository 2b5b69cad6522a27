#include "engine/draw/painter.h"

#include <algorithm>

#include "engine/draw/pass/boxes.h"

namespace kivo {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
  DrawPart(sprite, {Vec2(0), sprite.Size()}, sprite.Bounds(), toWorld, color);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& box,
                       const Affine& toWorld, Color color) {
  if (!HasArea(part)) return;
  const Vec2 scale = box.Size() / part.Size();
  const Affine toBox{{scale.x, 0}, {0, scale.y}, box.min - part.min * scale};
  const Affine toView = worldToView_ * toWorld * toBox;

  const bool turned = toView.x.y != 0 || toView.y.x != 0;
  // The opaque pieces of a large solid box are drawn solid together, however small each is.
  float solidArea = 0;
  if (!turned && sprite.Solid() && ToPixel(color * tint_) == kWhite) {
    const Rect area = Intersection(*sprite.Solid(), part);
    const Vec2 from = toView * area.min, to = toView * area.max;
    const Rect cover{glm::min(from, to), glm::max(from, to)};
    solidArea = AreaOf(Intersection(cover, {Vec2(0), list_.size}));
    list_.Cover(cover, state_);
  }

  // A turned one is drawn from its texels, whose clear rim keeps its edges soft.
  if (!turned && Fill(sprite, part, toView, color)) return;

  // Turned pieces would leave pinholes where the corner of one meets the side of another.
  const bool asOne = turned && sprite.Whole();
  bool emitted = false;
  for (Sprite::Piece piece : asOne ? std::span(&*sprite.Whole(), 1) : std::span(sprite.Pieces())) {
    piece.area = Intersection(piece.area, part);
    if (!HasArea(piece.area)) continue;
    std::array<Vec2, 4> corners = Corners(piece.area);
    for (Vec2& corner : corners) corner = toView * corner;
    // Most pieces of a backdrop are out of view. One is enough for the list to load the texture.
    const auto [left, right] =
        std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    if (emitted && (right < 0 || left > list_.size.x)) continue;
    Emit(sprite, piece, corners, color, piece.opaque ? solidArea : 0);
    emitted = true;
  }
}

bool Painter::Fill(const Sprite& sprite, const Rect& part, const Affine& toView, Color color) {
  const std::optional<Sprite::Fill>& fill = sprite.GetFill();
  if (!fill || state_.stencil == Stencil::Mark) return false;
  // Copying opaque texels costs less than any blend.
  if (fill->color.a >= 1 && ToPixel(color * tint_) == kWhite) return false;
  const Rect area = Intersection(fill->area, part);
  if (!HasArea(area)) return true;

  const Pixel pixel = ToPixel(fill->color * color * tint_);
  const std::array<Vec2, 4> corners = Corners(area);
  Quad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {toView * corners[i], {}, pixel};
  BatchState state = state_;
  state.shading = Shading::Filled;
  list_.Add(sprite.GetTexture(), state, quad);
  return true;
}

void Painter::DrawQuad(const Sprite& sprite, const Rect& part, const std::array<Vec2, 4>& corners,
                       Color color) {
  std::array<Vec2, 4> inView = corners;
  for (Vec2& corner : inView) corner = worldToView_ * corner;
  Sprite::Piece piece = sprite.Whole().value();
  piece.area = part;
  Emit(sprite, piece, inView, color);
}

void Painter::Emit(const Sprite& sprite, const Sprite::Piece& piece,
                   const std::array<Vec2, 4>& inView, Color color, float wholeArea) {
  const Pixel pixel = ToPixel(color * tint_);

  BatchState state = state_;
  if (pixel != kWhite) {
    state.shading = Shading::Tinted;
  } else if (piece.opaque && state.stencil != Stencil::Mark) {
    state.shading = Shading::Solid;
  }

  const std::array<Vec2, 4> inFrame = Corners(piece.area);
  Quad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {inView[i], piece.Texel(inFrame[i]), pixel};
  list_.Add(sprite.GetTexture(), state, quad, wholeArea);
}

}  // namespace kivo
