#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/draw/sprite.h"

namespace kivo {

// A renderer's own look. There is one shader, alpha-blended and unlit, so this is only its
// properties. Asking for one by a name that does not exist throws.
struct Material {
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetTexture(std::string_view property, SpriteRef value);

  // "_Color": multiplies the renderer's own colour.
  Color color;
  // "_MainTex": the picture along a line.
  SpriteRef mainTexture;
  // "_MaskTex": kept for its owner; it does not change the picture.
  SpriteRef maskTexture;
  // Scrolls a sprite renderer's picture within its frame, wrapping round; 1 is the whole frame.
  Vec2 mainTextureOffset{};
};

}  // namespace kivo
