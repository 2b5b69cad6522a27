#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/draw/text/glyph_source.h"

namespace kivo {

// Draws characters from TrueType files, which it opens on first use.
class TtfGlyphSource final : public GlyphSource {
 public:
  TtfGlyphSource();
  ~TtfGlyphSource() override;

  std::optional<GlyphImage> Rasterize(const std::string& file, char32_t character,
                                      int size) override;

 private:
  struct Face;

  std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;  // By file and size.
};

}  // namespace kivo
