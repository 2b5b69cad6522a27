/*
 * Reads drawings in parallel, gathers their sprites by path, and fills in the nodes' fields in a
 * separate pass. Finish hands the shared sprite map to all its workers, so each Read must be over
 * before it starts.
 */
#include "pack/art/gallery.h"

#include <optional>

#include "pack/art/artwork_reader.h"
#include "pack/art/node_fields.h"
#include "pack/common/parallel.h"

namespace kivo {

void ArtGallery::Read(std::span<const SourceFile* const> files, const SourceTree& sources,
                      BuildCache& cache, Diagnostics& diagnostics) {
  const DrawingLoader loader(sources);
  // Each worker writes only to its own slot, so no lock is needed here. A slot stays empty if its
  // drawing fails.
  std::vector<std::optional<Artwork>> results(files.size());
  ParallelFor(files.size(), [&](size_t index) {
    const SourceFile& file = *files[index];
    diagnostics.Guard(file.Where(), [&] { results[index] = ReadArtwork(file, loader, cache); });
  });
  // Merged in the order of `files`, not of completion, so the same one of two equal sprite paths
  // comes first in every run. The later drawing is still added, but its sprite is not in the map.
  for (std::optional<Artwork>& result : results) {
    if (!result) continue;
    for (const auto& sprite : result->sprites) {
      const auto [first, is_new] = sprites.emplace(sprite->path, sprite);
      if (is_new) continue;
      diagnostics.Report(sprite->where, "the sprite '" + sprite->path + "' is also made at " +
                                            first->second->where.Text());
    }
    artworks.push_back(std::move(*result));
  }
}

void ArtGallery::Finish(Diagnostics& diagnostics) {
  ParallelFor(artworks.size(), [&](size_t index) {
    Artwork& artwork = artworks[index];
    diagnostics.Guard(artwork.source->Where(), [&] { FillNodeFields(artwork, sprites); });
  });
}

std::vector<const SourceFile*> WholeDrawings(const SourceTree& sources) {
  std::vector<const SourceFile*> files = sources.WithSuffix(".svg");
  std::erase_if(files, [](const SourceFile* file) { return file->IsPart(); });
  return files;
}

}  // namespace kivo
