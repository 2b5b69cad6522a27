#pragma once

#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/draw/text/text_layout.h"

namespace kivo {

// Component "label". A text in the world, aligned to its node, at 100 pixels a unit.
// Fields: "text", a TextStyle's, and a renderer's.
class TextMesh final : public Renderer {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  void Load(const Fields& fields) override;
  void Draw(Painter& painter) override;

 private:
  std::string text_;
  TextStyle style_;
  std::vector<PlacedGlyph> glyphs_;
  bool laidOut_ = false;
};

}  // namespace kivo
