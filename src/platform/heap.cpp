#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace kivo {

void PreferHugePages() {
#ifndef __SANITIZE_ADDRESS__  // The sanitizers bring a heap of their own.
  // Addresses only: memory is taken as they are used.
  constexpr std::size_t kReserve = 512 << 20;
  mallopt(M_MMAP_MAX, 0);
  void* const reserve = std::aligned_alloc(sysconf(_SC_PAGESIZE), kReserve);
  if (!reserve) return;
  madvise(reserve, kReserve, MADV_HUGEPAGE);
  // A block beyond the reserve keeps the heap from shrinking, with which the advice would be lost.
  [[maybe_unused]] static void* volatile const stopper = std::malloc(1 << 20);
  std::free(reserve);
#endif
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace kivo
