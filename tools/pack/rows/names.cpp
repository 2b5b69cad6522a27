/*
 * Resolves shortened names of content to indices, and turns names into ids. A lookup begins in the
 * content folder of the file that asks, which the constructor records for the `.yaml` sources, and
 * widens one folder at a time until something matches. Find sees just the names that Add has
 * entered so far.
 */
#include "pack/rows/names.h"

#include <fmt/format.h>
#include <algorithm>

#include "pack/common/files.h"
#include "pack/common/text.h"

namespace kivo {

Names::Names(const SourceTree& sources, std::string sort) : sort_(std::move(sort)) {
  for (const SourceFile* source : sources.WithSuffix(".yaml")) {
    folders_[source->Where().file] = source->Folder();
  }
}

void Names::Add(const std::string& name, size_t index, const SourceLocation& where) {
  if (!indices_.emplace(name, index).second) {
    throw ContentError(where, fmt::format("there is already a {} '{}'", sort_, name));
  }
}

std::string Names::FolderOf(const SourceLocation& where) const {
  const auto found = folders_.find(where.file);
  return found == folders_.end() ? "" : found->second;
}

size_t Names::Find(std::string_view name, const SourceLocation& from) const {
  const std::string ending = fmt::format("/{}", name);
  for (std::filesystem::path folder = FolderOf(from);; folder = folder.parent_path()) {
    const auto beside = indices_.find(JoinPath(folder.string(), name));
    if (beside != indices_.end()) return beside->second;

    const std::string start = folder.empty() ? "" : folder.string() + "/";
    // From "hotel/room", "lamp" tries "hotel/room/lamp", then whatever lies deeper in that folder,
    // then the same for "hotel".
    std::vector<std::string> below;
    for (const auto& [full, index] : indices_) {
      if (full.starts_with(start) && full.ends_with(ending)) below.push_back(full);
    }
    const auto givesWay = [this](const std::string& full) { return givingWay_.contains(full); };
    // If all the candidates give way, none is dropped, so two copies still make a tie.
    if (!std::ranges::all_of(below, givesWay)) std::erase_if(below, givesWay);
    if (below.size() == 1) return indices_.at(below.front());
    if (!below.empty()) {
      throw ContentError(from, fmt::format("'{}' could be {}", name, fmt::join(below, " or ")));
    }
    if (folder.empty()) throw ContentError(from, fmt::format("there is no {} '{}'", sort_, name));
  }
}

int IdFromName(std::string_view name, int attempt) {
  constexpr int kFirst = 1'000'000;
  constexpr int kCount = 9'000'000;
  // A remainder of 8'999'999 gives 9'999'999, and the next attempt wraps round to 1'000'000.
  return kFirst + (std::stoull(Fingerprint(name), nullptr, 16) + attempt) % kCount;
}

}  // namespace kivo
