#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/draw/pass/draw_list.h"
#include "engine/draw/sprite.h"

namespace kivo {

// What a renderer draws with. Later strokes cover earlier ones; those off the screen cost little.
class Painter {
 public:
  Painter(DrawList& list, const Affine& worldToView, Color tint, const BatchState& state)
      : list_(list), worldToView_(worldToView), tint_(tint), state_(state) {}

  // The sprite with its pivot at the origin, at 100 pixels a unit.
  void DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color = {});

  // A part of the sprite's frame stretched over a box.
  void DrawPart(const Sprite& sprite, const Rect& part, const Rect& box, const Affine& toWorld,
                Color color = {});

  // A part of the sprite's visible area on any four points of the world: those for its bottom
  // left, bottom right, top right and top left.
  void DrawQuad(const Sprite& sprite, const Rect& part, const std::array<Vec2, 4>& corners,
                Color color = {});

 private:
  void Emit(const Sprite& sprite, const Sprite::Piece& piece, const std::array<Vec2, 4>& inView,
            Color color, float wholeArea = 0);
  // False when the sprite is better drawn from its texels.
  bool Fill(const Sprite& sprite, const Rect& part, const Affine& toView, Color color);

  DrawList& list_;
  Affine worldToView_;
  Color tint_;
  BatchState state_;
};

}  // namespace kivo
