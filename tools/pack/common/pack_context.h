#pragma once

#include "pack/common/cache.h"
#include "pack/common/diagnostics.h"
#include "pack/common/output.h"
#include "pack/common/sources.h"

namespace kivo {

// What every stage of the content compiler works with.
struct PackContext {
  const SourceTree& sources;
  BuildCache& cache;
  PackOutput& output;
  Diagnostics& diagnostics;
};

}  // namespace kivo
