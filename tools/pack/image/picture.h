#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/common/cache.h"
#include "pack/image/pieces.h"

namespace kivo {

// Shapes rendered and trimmed to their visible pixels.
struct Picture {
  PixelArea area;           // in the shapes' coordinates; empty when nothing shows
  std::string fingerprint;  // of the pixels: equal pictures share one place in an atlas
  std::filesystem::path png;
  bool opaque = false;
  std::optional<uint32_t> flat;  // The one pixel of a picture that is one colour throughout.
  std::vector<PicturePiece> pieces;
};

// Renders the inside of an <svg> element, one pixel a unit, cut to `frame` if there is one.
Picture RenderPicture(const std::string& markup, const std::optional<PixelArea>& frame,
                      BuildCache& cache);

}  // namespace kivo
