#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/common/pack_context.h"

namespace kivo {

// A sound, as far as rows need to know it.
struct DeclaredSound {
  std::string name;       // its folder and key: "hotel/bell"
  std::string path;       // its resource path
  std::optional<int> id;  // where code fixes it
  SourceLocation where;
};

// Renders the sounds of every sounds.yaml to WAV files. Mistakes go to the diagnostics.
std::vector<DeclaredSound> CompileSounds(PackContext& context);

}  // namespace kivo
