#pragma once

#include "pack/art/art_node.h"

namespace kivo {

// Works out the fields and components of every node. `sprites` are those of all drawings.
void FillNodeFields(Artwork& artwork, const ArtSprites& sprites);

// The tree below a node as the engine reads it.
ArtJson TemplateJson(const ArtNode& node);

// Where the value at a JSON pointer into that tree was written.
SourceLocation OriginOf(const ArtNode& node, std::string_view pointer);

}  // namespace kivo
