#pragma once

#include <set>

#include "pack/art/gallery.h"
#include "pack/common/pack_context.h"
#include "pack/common/thing.h"

namespace kivo {

// Writes the templates of a finished gallery.
CompiledArt WriteArt(const ArtGallery& gallery, const PackContext& context);

// Writes the textures and the sprite index. `takenAlong` are the drawings of the things that
// characters can take to other places.
void WriteSprites(const ArtGallery& gallery, const std::set<const SourceFile*>& takenAlong,
                  const PackContext& context);

// Has the engine load each written template, and reports what it rejects at the source's line.
void ValidateTemplates(const ArtGallery& gallery, const PackContext& context);

// Copies the font lists, each of which must name a font that is installed.
void CompileFonts(const PackContext& context);

}  // namespace kivo
