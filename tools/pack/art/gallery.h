#pragma once

#include <span>

#include "pack/art/art_node.h"
#include "pack/common/cache.h"

namespace kivo {

// A set of drawings, read and with their nodes' fields worked out.
struct ArtGallery {
  std::vector<Artwork> artworks;
  ArtSprites sprites;

  // Reads and renders `files`, side by side, and adds those without a mistake.
  void Read(std::span<const SourceFile* const> files, const SourceTree& sources, BuildCache& cache,
            Diagnostics& diagnostics);
  // Fills in the fields, once every sprite that the drawings borrow has been read.
  void Finish(Diagnostics& diagnostics);
};

// The drawings that yield something by themselves.
std::vector<const SourceFile*> WholeDrawings(const SourceTree& sources);

}  // namespace kivo
