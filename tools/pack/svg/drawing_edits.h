#pragma once

#include "pack/svg/drawing.h"

// The steps that finish a drawing once all its files are read.
namespace kivo {

// Replaces each <use> of something that holds nodes by a copy of it, so that the nodes are seen.
void ExpandMarkedUses(Drawing& drawing);

// Moves each `into` group of the root to the node that it names.
void ApplyIntos(SvgElement& root);

// Forgets the definitions that nothing drawn refers to.
void DropUnusedDefinitions(Drawing& drawing);

// Fails at what the renderer would pass over in silence: unknown ids, classes and colours, and
// idle marks.
void CheckDrawing(Drawing& drawing);

}  // namespace kivo
