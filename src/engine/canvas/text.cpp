/*
 * Lays out text on demand and keeps the glyphs until the text, font, size or box changes. Setters
 * merely mark the layout as stale, so several changes in a row cost one layout at the next Glyphs
 * call, which Draw also uses.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace kivo {

void Text::Load(const Fields& fields) {
  Graphic::Load(fields);
  text_ = fields["text"].AsText("");
  style_.Load(fields);
}

void Text::Draw(Painter& painter) { DrawGlyphs(painter, Glyphs(), GetNode().LocalToWorld()); }

void Text::SetText(std::string text) {
  text_ = std::move(text);
  laidOutIn_.reset();
}

void Text::SetFont(FontRef font) {
  style_.font = std::move(font);
  laidOutIn_.reset();
}

void Text::SetFontSize(int size) {
  style_.size = size;
  laidOutIn_.reset();
}

std::span<const PlacedGlyph> Text::Glyphs() {
  const Rect box = GetRect().LocalRect();
  if (laidOutIn_ == box) return glyphs_;
  laidOutIn_ = box;
  LayOutText(text_, style_, box, glyphs_);
  // Effects rework the stored glyphs once per layout rather than per draw, so their changes do not
  // pile up.
  for (const auto& component : GetNode().Components()) {
    auto* effect = dynamic_cast<ITextEffect*>(component.get());
    if (effect && component->IsEnabled()) effect->ModifyMesh(glyphs_);
  }
  return glyphs_;
}

}  // namespace kivo
