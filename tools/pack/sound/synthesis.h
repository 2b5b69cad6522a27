#pragma once

#include <string>

#include "pack/common/diagnostics.h"
#include "pack/sound/samples.h"

namespace kivo {

struct Performance {
  Samples sound;
  size_t length = 0;  // of the written music; the last notes ring on beyond it
};

// Plays an ABC score on sampled instruments. Its first line stands at `start`. Throws a
// ContentError for a mistake in it.
Performance PlayScore(const std::string& abc, const SourceLocation& start);

// Runs a chain of sox effects. Throws a ContentError, at `where`, if sox refuses it.
Samples RunRecipe(const std::string& effects, const SourceLocation& where);

}  // namespace kivo
