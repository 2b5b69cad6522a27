#pragma once

namespace kivo {

// How often this thread has called operator new.
long AllocationCount();

}  // namespace kivo
