#pragma once

#include "pack/art/art_node.h"

namespace kivo {

// Turns `hit` marks into colliders, and gives a drawing without any the default one.
void AddColliders(ArtNode& root);

}  // namespace kivo
