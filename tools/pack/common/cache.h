#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string_view>

namespace kivo {

// Keeps the results of slow work in a folder, each under the fingerprint of all that went into
// it. Thread-safe, and several runs may share one folder at the same time.
class BuildCache {
 public:
  using Maker = std::function<void(const std::filesystem::path& file)>;

  explicit BuildCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The file made from `recipe`; `make` is asked to write it when it is not there yet. The recipe
  // must hold everything the result depends on, a version of the making code included.
  std::filesystem::path Get(std::string_view recipe, std::string_view extension, const Maker& make);

  // Removes the files that this run has not asked for. Not for a shared folder.
  void DropUnused();

 private:
  std::filesystem::path folder_;
  std::mutex mutex_;
  std::set<std::filesystem::path> used_;
};

}  // namespace kivo
