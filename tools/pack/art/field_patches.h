#pragma once

#include "pack/art/art_node.h"

namespace kivo {

// Merges what the author wrote in `with` attributes and under `nodes:` over the nodes' fields.
void ApplyFieldPatches(Artwork& artwork);

// A sprite path as written, with a leading "./" replaced by `base`.
std::string FullPath(const std::string& path, const std::string& base);

// A colour of SVG or of the palette as the engine reads it; other text is left as it is.
std::string EngineColour(const std::string& colour, const SvgPalette& palette);

}  // namespace kivo
