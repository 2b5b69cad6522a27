/*
 * Two small effects for templates: one shifts the glyphs of a text apart, the other moves a
 * texture across a renderer a little each frame.
 */
#include "ui/widgets/effects.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace kivo {

void TextSpacing::Load(const Fields& fields) { spacing = fields["spacing"].AsFloat(spacing); }

void TextSpacing::ModifyMesh(std::span<PlacedGlyph> glyphs) {
  float shift = 0;
  for (PlacedGlyph& glyph : glyphs) {
    glyph.box.min.x += shift;
    glyph.box.max.x += shift;
    // The shift adds up along a line and starts again after a break: with a spacing of 2, "ab", a
    // break and "cd" move by 0, 2, 4, 0 and 2.
    shift = glyph.character == U'\n' ? 0 : shift + spacing;
  }
}

void TextureFlow::Load(const Fields& fields) { speed = fields["speed"].AsVec2(speed); }

void TextureFlow::Start() { renderer_ = GetNode().At<Renderer>(); }

void TextureFlow::Update() {
  // At a speed of 0.05, x climbs from 0 to 1 in 20 seconds and from then on runs from -1 to 1 in
  // 40.
  if (uvOffset.x >= 1) uvOffset.x = -1;
  if (uvOffset.y >= 1) uvOffset.y = 0;
  uvOffset += speed * Time::DeltaTime();
  renderer_->GetMaterial().mainTextureOffset = uvOffset;
}

}  // namespace kivo
