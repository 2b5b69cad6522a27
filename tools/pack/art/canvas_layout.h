#pragma once

#include "pack/art/art_node.h"

namespace kivo {

// Gives every canvas node its rect and pivot.
void LayOutCanvasNodes(ArtNode& root);

// The `rect` component of a node that is, or lies directly in, a canvas node.
ArtJson RectFields(const ArtNode& node, const ArtNode* parent);

}  // namespace kivo
