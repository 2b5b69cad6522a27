#pragma once

#include <span>

#include "pack/common/pack_context.h"
#include "pack/common/thing.h"
#include "pack/sound/compile_sounds.h"

namespace kivo {

// Gathers the rows beside the drawings and in every presets.yaml and rows.yaml into the
// configuration tables, and writes their files. Mistakes go to the diagnostics.
void CompileRows(PackContext& context, const CompiledArt& art,
                 std::span<const DeclaredSound> sounds);

}  // namespace kivo
