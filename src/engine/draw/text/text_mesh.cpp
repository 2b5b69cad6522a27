/*
 * Draws a text at its node, laying it out only on the first draw after the text was set.
 */
#include "engine/draw/text/text_mesh.h"

#include <utility>

#include "engine/scene/node.h"

namespace kivo {

void TextMesh::SetText(std::string text) {
  text_ = std::move(text);
  laidOut_ = false;
}

void TextMesh::Load(const Fields& fields) {
  Renderer::Load(fields);
  style_.Load(fields);
  // Comes with a new layout, which the style just read needs too.
  SetText(fields["text"].AsText(""));
}

void TextMesh::Draw(Painter& painter) {
  if (!std::exchange(laidOut_, true)) LayOutText(text_, style_, Rect(), glyphs_);
  const Affine pixelsToUnits = Affine::From(Vec2(0), 0, Vec2(1 / kPixelsPerUnit));
  DrawGlyphs(painter, glyphs_, GetNode().LocalToWorld() * pixelsToUnits);
}

}  // namespace kivo
