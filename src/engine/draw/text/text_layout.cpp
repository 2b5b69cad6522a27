/*
 * Turns a UTF-8 text into placed glyphs and paints them. LayOutText first decodes all characters,
 * then lets a Typesetter cut off and set one line after another, downward from a top at zero. Only
 * then is the height known, so a last pass shifts all boxes to their vertical place. DrawGlyphs
 * paints the result without measuring again.
 */
#include "engine/draw/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/draw/painter.h"
#include "engine/resources/fields.h"

namespace kivo {
namespace {

// In ems. They put the middle of capitals and of Chinese characters on the middle of the line.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.975f;
constexpr int kLargestSize = 512;

constexpr std::pair<std::string_view, Vec2> kAlignments[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};

// Takes the first character off a UTF-8 text. Damaged bytes give a wrong character, nothing worse.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones give the length in bytes, and the mask drops them: C3 A9 has length 2, leaves
  // 3 from the lead, and becomes E9. At least one byte is taken even from damaged text, so the
  // caller's loop ends.
  const int length = std::countl_one(lead);
  char32_t character = lead & (0x7f >> length);
  text.remove_prefix(1);
  for (int i = 1; i < length && !text.empty() && (text.front() & 0xc0) == 0x80; ++i) {
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

// Chinese has no spaces: it breaks between any two characters, but not before closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstChinese = 0x2e80;
  constexpr std::u32string_view kClosing = U" ,.!?，。！？、；：）》」”…";
  // A space counts as closing, so spaces stay at the end of a line rather than start the next.
  if (kClosing.find(after) != kClosing.npos) return false;
  return before == U' ' || before >= kFirstChinese || after >= kFirstChinese;
}

// Sets the glyphs of one text, line by line.
struct Typesetter {
  const Glyph& GlyphOf(const PlacedGlyph& placed) const {
    static const Glyph kNothing;
    return placed.character == U'\n' ? kNothing : font.GlyphOf(placed.character, style.size);
  }

  // How many of the glyphs make the next line.
  std::size_t LineLength(std::span<const PlacedGlyph> rest) const {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const char32_t character = rest[i].character;
      // A newline belongs to the line it ends, so one at the very end of the text adds no further
      // line.
      if (character == U'\n') return i + 1;
      if (i > 0 && MayBreakBetween(rest[i - 1].character, character)) lastBreak = i;
      width += GlyphOf(rest[i]).advance;
      const bool sticksOut = style.wrap && width > box.Size().x && character != U' ';
      // With advances of 10 and a box 35 wide, "ab cd" sticks out at the c and breaks after the
      // space. A word too long for the line is cut where it sticks out, but a line takes at least
      // one glyph, or the layout would never end.
      if (sticksOut && i > 0) return lastBreak > 0 ? lastBreak : i;
    }
    return rest.size();
  }

  // Answers the line's width, without the spaces at its end.
  float SetLine(std::span<PlacedGlyph> line, float baseline) const {
    float advance = 0, width = 0;
    for (const PlacedGlyph& placed : line) {
      advance += GlyphOf(placed).advance;
      if (placed.character != U' ' && placed.character != U'\n') width = advance;
    }
    Vec2 pen(std::round(Lerp(box.min.x, box.max.x - width, style.align.x)), std::round(baseline));
    for (PlacedGlyph& placed : line) {
      const Glyph& glyph = GlyphOf(placed);
      placed.sprite = glyph.sprite;
      placed.box = {pen + glyph.box.min, pen + glyph.box.max};
      pen.x += glyph.advance;
    }
    return width;
  }

  const Font& font;
  const TextStyle& style;
  const Rect& box;
};

}  // namespace

void TextStyle::Load(const Fields& fields) {
  if (const Fields path = fields["font"]) font = Font::FromField(path);
  size = static_cast<int>(std::lround(fields["size"].AsFloat(size)));
  if (size < 1 || size > kLargestSize) fields["size"].Fail("expected a size from 1 to 512");
  wrap = fields["wrap"].AsBool(wrap);
  if (const Fields name = fields["align"]) {
    const auto* found =
        std::ranges::find(kAlignments, name.AsText(), [](auto& entry) { return entry.first; });
    if (found == std::end(kAlignments)) name.Fail("expected center, left, top, top-left, ...");
    align = found->second;
  }
}

Vec2 LayOutText(std::string_view text, const TextStyle& style, const Rect& box,
                std::vector<PlacedGlyph>& glyphs) {
  glyphs.clear();
  while (!text.empty()) glyphs.push_back({TakeCharacter(text)});
  if (glyphs.empty()) return Vec2(0);

  // Held here because the typesetter has only a reference to the font.
  const FontRef font = style.font ? style.font : Font::Default();
  const Typesetter typesetter{*font, style, box};
  const float lineHeight = kLineHeight * style.size;
  Vec2 size(0);
  float lineTop = 0;
  for (std::span rest(glyphs); !rest.empty(); lineTop += lineHeight) {
    const std::span line = rest.first(typesetter.LineLength(rest));
    // At size 32 lines are 40 apart, and the first baseline is 31.2 below the top, rounded to 31.
    const float width = typesetter.SetLine(line, -lineTop - kAscent * style.size);
    size = {std::max(size.x, width), lineTop + lineHeight};
    rest = rest.subspan(line.size());
  }

  // Where the text's top goes: a text 40 high, centred in a box from 0 to 100, has it at 70 and so
  // fills 30 to 70.
  const Vec2 top(0, std::round(Lerp(box.min.y + size.y, box.max.y, style.align.y)));
  for (PlacedGlyph& glyph : glyphs) glyph.box = {glyph.box.min + top, glyph.box.max + top};
  return size;
}

void DrawGlyphs(Painter& painter, std::span<const PlacedGlyph> glyphs, const Affine& toWorld) {
  for (const PlacedGlyph& glyph : glyphs) {
    if (glyph.sprite) painter.DrawPart(*glyph.sprite, glyph.sprite->Visible(), glyph.box, toWorld);
  }
}

}  // namespace kivo
