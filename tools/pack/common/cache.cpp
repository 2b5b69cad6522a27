/*
 * Names each cached file by its recipe's fingerprint and makes it only if it is missing.
 */
#include "pack/common/cache.h"

#include "pack/common/files.h"

namespace kivo {

std::filesystem::path BuildCache::Get(std::string_view recipe, std::string_view extension,
                                      const Maker& make) {
  const std::filesystem::path file = folder_ / Fingerprint(recipe).append(extension);
  // Runs outside the lock, so slow makers don't hold each other up. Two threads may make the same
  // file; the later rename wins.
  if (!std::filesystem::exists(file)) ReplaceFile(file, make);
  std::lock_guard lock(mutex_);
  used_.insert(file);
  return file;
}

void BuildCache::DropUnused() {
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, no_folder)) {
    if (!used_.contains(entry.path())) std::filesystem::remove(entry.path());
  }
}

}  // namespace kivo
