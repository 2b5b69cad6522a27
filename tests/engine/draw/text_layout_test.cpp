/*
 * Checks line breaking and the measured size of text, using glyphs of fixed width so that the sums
 * can be done by hand.
 */
#include "engine/draw/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/draw/graphics.h"
#include "engine/draw/text/glyph_source.h"

namespace kivo {
namespace {

// The file "latin" has letters 10 wide; the file "all" has everything, 20 wide.
class BlockGlyphs : public GlyphSource {
  std::optional<GlyphImage> Rasterize(const std::string& file, char32_t character, int) override {
    // Having no glyph here makes the font try its next file, so Chinese characters come from "all"
    // and are 20 wide.
    if (file == "latin" && character > 0x7f) return std::nullopt;
    const int width = file == "latin" ? 10 : 20;
    return GlyphImage{Bitmap(width, 10), 0, 10, width};
  }
};

TEST(TextLayout, BreaksLinesAtSpacesAndBetweenChineseCharacters) {
  BlockGlyphs source;
  Graphics::Current().glyphs = &source;
  const TextStyle style{.font = std::make_shared<Font>(std::vector<std::string>{"latin", "all"}),
                        .size = 16,
                        .align = {0, 1},
                        .wrap = true};
  // The box is 60 wide and a line is 20 high. "ab cde" fills 60 exactly, so "fg" wraps. In the
  // last Chinese case three characters would fit, but the full stop may not start a line and takes
  // the third down with it. A cut-off UTF-8 byte still takes up 10.
  const struct {
    const char* text;
    std::u32string_view lineStarts;
    Vec2 size;
  } cases[] = {
      {"", U"", {0, 0}},           {"ab cde fg", U"af", {60, 40}},  {"abcdefgh", U"ag", {60, 40}},
      {"a\nb\n", U"ab", {10, 40}}, {"a一二三四", U"a三", {50, 40}}, {"一二三。", U"一三", {40, 40}},
      {"a\xe4", U"a", {20, 20}},
  };

  for (const auto& [text, lineStarts, size] : cases) {
    std::vector<PlacedGlyph> glyphs;
    EXPECT_EQ(LayOutText(text, style, {{0, 0}, {60, 100}}, glyphs), size) << text;
    std::u32string atLeftEdge;
    for (const PlacedGlyph& glyph : glyphs) {
      // Text is aligned left, so a glyph at x = 0 is the first of its line.
      if (glyph.box.min.x == 0) atLeftEdge += glyph.character;
    }
    EXPECT_EQ(atLeftEdge, lineStarts) << text;
  }
  // `source` is a local, so the shared graphics must let go of its address before the test
  // returns.
  Graphics::Current() = {};
}

}  // namespace
}  // namespace kivo
