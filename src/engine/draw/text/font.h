#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw/sprite.h"

namespace kivo {

class Font;
using FontRef = std::shared_ptr<const Font>;

// One character at one size, in pixels.
struct Glyph {
  SpriteRef sprite;  // Null for a blank.
  Rect box;          // Around the pen, which is on the baseline.
  float advance = 0;
};

// A list of font files; each character comes from the first that has it.
class Font {
 public:
  explicit Font(std::vector<std::string> files) : files_(std::move(files)) {}

  // The packaged font at a path such as "font/Kivo", or null.
  static FontRef Load(std::string_view path);
  // The font of texts that name none.
  static FontRef Default();
  // The font that a template's field names: null when absent, an error when there is none.
  static FontRef FromField(const Fields& path);

  // Lasts as long as the font. A character that no file has is a blank.
  const Glyph& GlyphOf(char32_t character, int size) const;

 private:
  Glyph Rasterize(char32_t character, int size) const;

  std::vector<std::string> files_;
  mutable std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace kivo
