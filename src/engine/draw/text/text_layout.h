#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/text/font.h"

namespace kivo {

class Painter;

// Fields: "font" (a path; the default font), "size" (32), "align" ("center", "left", "right",
// "top", "bottom", "top-left" ... "bottom-right"), "wrap" (false).
struct TextStyle {
  FontRef font;            // Null for the default font.
  int size = 32;           // Pixels to the em.
  Vec2 align{0.5f, 0.5f};  // Where in its box the text keeps: (0, 0) is the bottom left.
  bool wrap = false;       // Whether lines break to fit the box's width.

  // Reads those fields; the ones that are absent keep their values.
  void Load(const Fields& fields);

  bool operator==(const TextStyle&) const = default;
};

// One character of a text in its place.
struct PlacedGlyph {
  char32_t character = 0;
  SpriteRef sprite;  // Null for a blank or a newline.
  Rect box;
};

// Sets a UTF-8 text in a box, at one pixel a unit; it may stick out. `glyphs` gets exactly one
// entry for each character, newlines included. Answers the size that the text takes.
Vec2 LayOutText(std::string_view text, const TextStyle& style, const Rect& box,
                std::vector<PlacedGlyph>& glyphs);

// Paints what LayOutText gave, in the renderer's colour.
void DrawGlyphs(Painter& painter, std::span<const PlacedGlyph> glyphs, const Affine& toWorld);

}  // namespace kivo
