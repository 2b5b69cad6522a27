#include "platform/graphics/ttf_glyph_source.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/graphics/image_files.h"

namespace kivo {

struct TtfGlyphSource::Face {
  Face(const std::string& file, int size) : font(TTF_OpenFont(file.c_str(), size)) {
    if (!font) {
      throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
    }
    // Text is scaled with the window, so outlines are not bent to fit one pixel grid.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  ~Face() { TTF_CloseFont(font); }

  TTF_Font* font;
};

TtfGlyphSource::TtfGlyphSource() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("no fonts: {}", TTF_GetError()));
}

TtfGlyphSource::~TtfGlyphSource() {
  faces_.clear();
  TTF_Quit();
}

std::optional<GlyphImage> TtfGlyphSource::Rasterize(const std::string& file, char32_t character,
                                                    int size) {
  std::unique_ptr<Face>& face = faces_[{file, size}];
  if (!face) face = std::make_unique<Face>(file, size);
  TTF_Font* font = face->font;

  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  if (!TTF_GlyphIsProvided32(font, character) ||
      TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance) != 0) {
    return std::nullopt;
  }
  GlyphImage glyph{.advance = advance};
  if (right <= left || top <= bottom) return glyph;

  // The character comes in a cell as tall as a line, grown where the outline sticks out of it.
  const std::optional<Bitmap> cell =
      ConsumeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}),
                     ImageDecoder::Alpha::Straight);
  if (!cell) return glyph;
  const int pen = std::max(0, -left);
  const int baseline = std::max(TTF_FontAscent(font), top);

  // The metrics are rounded, so one more pixel is taken all round.
  glyph.left = left - 1;
  glyph.top = top + 1;
  glyph.bitmap = Bitmap(right - left + 2, top - bottom + 2);
  glyph.bitmap.Paste(*cell, -(pen + glyph.left), glyph.top - baseline);
  return glyph;
}

}  // namespace kivo
