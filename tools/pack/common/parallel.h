#pragma once

#include <cstddef>
#include <functional>

namespace kivo {

// Calls `job` for 0 .. count - 1 on all cores and waits. Rethrows the first exception, if any.
void ParallelFor(size_t count, const std::function<void(size_t index)>& job);

}  // namespace kivo
