#pragma once

#include <set>
#include <span>

#include "pack/common/pack_context.h"
#include "pack/common/thing.h"
#include "pack/sound/compile_sounds.h"

namespace kivo {

// Gathers the rows beside the drawings and in every presets.yaml and rows.yaml into the
// configuration tables, and writes their files. Mistakes go to the diagnostics. Answers the
// drawings of the things that characters can take along to other places.
std::set<const SourceFile*> CompileRows(PackContext& context, const CompiledArt& art,
                                        std::span<const DeclaredSound> sounds);

}  // namespace kivo
