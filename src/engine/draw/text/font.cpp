/*
 * Loads fonts as lists of files and turns characters into glyph sprites, each at most once per
 * font, character and size. GlyphOf looks in the font's cache and calls Rasterize on a miss, which
 * asks the platform's glyph source file by file and puts the image on a page shared by all fonts.
 */
#include "engine/draw/text/font.h"

#include <algorithm>
#include <sstream>

#include "engine/draw/graphics.h"
#include "engine/draw/text/glyph_source.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

constexpr const char* kDefaultFont = "font/Kivo";
constexpr float kBlankAdvance = 0.5f;  // In ems.

// The glyphs of all fonts, in rows on shared pages, so that texts need few draw calls.
class GlyphPages {
 public:
  SpriteRef Add(const Bitmap& glyph) {
    if (x_ + glyph.width > kSide) {
      x_ = kGap;
      y_ = nextRow_;
    }
    // Sprites on a full page hold their own reference to it, so it can be let go here.
    if (!page_ || y_ + glyph.height > kSide) {
      page_ = Texture::FromBitmap(Bitmap(kSide, kSide));
      x_ = y_ = nextRow_ = kGap;
    }
    page_->Edit().Paste(glyph, x_, y_);
    // Pasting counts from the top, Create from the bottom: a glyph 20 high at y 1 has its bottom
    // at 491.
    const Vec2 bottomLeft(x_, kSide - y_ - glyph.height);
    x_ += glyph.width + kGap;
    nextRow_ = std::max(nextRow_, y_ + glyph.height + kGap);
    return Sprite::Create(page_, {bottomLeft, bottomLeft + Vec2(glyph.width, glyph.height)});
  }

 private:
  static constexpr int kSide =
      512;  // A page goes to the device anew with each glyph that it gains.
  static constexpr int kGap = 1;

  TextureRef page_;
  int x_ = 0, y_ = 0, nextRow_ = 0;
};

}  // namespace

FontRef Font::Load(std::string_view path) {
  auto& fonts = Immortal<std::map<std::string, FontRef, std::less<>>>();
  if (const auto it = fonts.find(path); it != fonts.end()) return it->second;

  const std::optional<std::string> list = Resources::Read(std::string(path) + ".font");
  // A miss is not remembered, so a later call looks for the file again.
  if (!list) return nullptr;
  std::vector<std::string> files;
  std::istringstream lines(*list);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with('#')) files.push_back(line);
  }
  return fonts[std::string(path)] = std::make_shared<Font>(std::move(files));
}

FontRef Font::Default() {
  // Without files each character is a blank, so text still lays out but shows nothing.
  static const FontRef blank = std::make_shared<Font>(std::vector<std::string>());
  const FontRef font = Load(kDefaultFont);
  return font ? font : blank;
}

FontRef Font::FromField(const Fields& path) {
  if (!path) return nullptr;
  FontRef font = Load(path.AsText());
  if (!font) path.Fail("there is no font \"" + path.AsText() + "\"");
  return font;
}

const Glyph& Font::GlyphOf(char32_t character, int size) const {
  // References into a map stay valid as it grows, which lets callers keep the glyph.
  const auto [it, isNew] = glyphs_.try_emplace({character, size});
  if (isNew) it->second = Rasterize(character, size);
  return it->second;
}

Glyph Font::Rasterize(char32_t character, int size) const {
  GlyphSource* source = Graphics::Current().glyphs;
  for (const std::string& file : files_) {
    const auto image = source ? source->Rasterize(file, character, size) : std::nullopt;
    if (!image) continue;
    const Bitmap& bitmap = image->bitmap;
    // The box goes up from the baseline: top 20 and height 25 give -5 to 20.
    return {bitmap.pixels.empty() ? nullptr : Immortal<GlyphPages>().Add(bitmap),
            {Vec2(image->left, image->top - bitmap.height),
             Vec2(image->left + bitmap.width, image->top)},
            static_cast<float>(image->advance)};
  }
  // Also reached when there is no glyph source; at size 32 the blank is 16 wide.
  return {.advance = kBlankAdvance * size};
}

}  // namespace kivo
