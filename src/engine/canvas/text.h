#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/draw/text/text_layout.h"

namespace kivo {

// An enabled component that implements this reworks the Text of its node after each layout.
class ITextEffect {
 public:
  // There is one glyph for each character, newlines included.
  virtual void ModifyMesh(std::span<PlacedGlyph> glyphs) = 0;

 protected:
  ~ITextEffect() = default;
};

// A text set in its node's rectangle. Unlike other graphics it is not hit unless it asks to be.
class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }

  void Load(const Fields& fields) override;
  void Draw(Painter& painter) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetFont(FontRef font);
  void SetFontSize(int size);

  // The characters in their places, in the node's own units.
  std::span<const PlacedGlyph> Glyphs();

 private:
  std::string text_;
  TextStyle style_;
  std::vector<PlacedGlyph> glyphs_;
  std::optional<Rect> laidOutIn_;  // Nothing while the glyphs are out of date.
};

}  // namespace kivo
