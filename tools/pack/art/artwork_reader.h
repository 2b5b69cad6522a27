#pragma once

#include "pack/art/art_node.h"
#include "pack/svg/drawing_loader.h"

namespace kivo {

// Splits a drawing into its nodes and renders their sprites.
Artwork ReadArtwork(const SourceFile& source, const DrawingLoader& loader, BuildCache& cache);

}  // namespace kivo
