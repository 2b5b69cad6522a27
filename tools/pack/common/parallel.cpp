/*
 * Shares out indexes among threads through one atomic counter.
 */
#include "pack/common/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace kivo {

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  std::vector<std::future<void>> workers(std::min(cores, count));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) job(index);
    });
  }
  // If get() throws, the remaining futures still wait for their threads as they are destroyed, so
  // `next` and `job` outlive every worker.
  for (auto& worker : workers) worker.get();
}

}  // namespace kivo
