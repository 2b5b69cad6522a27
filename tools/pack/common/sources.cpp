/*
 * Indexes the content files by their name relative to a root. The sorted map gives lookups, suffix
 * searches and the stamp a stable order.
 */
#include "pack/common/sources.h"

#include "pack/common/files.h"

namespace kivo {

namespace fs = std::filesystem;

std::string SourceFile::Stem() const { return fs::path(name).replace_extension().string(); }

std::string SourceFile::Folder() const { return fs::path(name).parent_path().string(); }

SourceTree::SourceTree(const std::vector<fs::path>& roots) {
  for (const fs::path& root : roots) {
    if (!fs::is_directory(root)) throw ContentError({root.string()}, "is not a folder");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      // Only the file's own name is tested for the dot, not the folders above it.
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      const std::string name = entry.path().lexically_relative(root).string();
      // Assignment lets a later root replace a file of the same name.
      files_[name] = {entry.path(), name};
    }
  }
}

const SourceFile* SourceTree::Find(const std::string& name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : &found->second;
}

std::vector<const SourceFile*> SourceTree::WithSuffix(std::string_view suffix) const {
  std::vector<const SourceFile*> matches;
  for (const auto& [name, source] : files_) {
    // The pointers lead into the map, so they are good only as long as the tree lives.
    if (name.ends_with(suffix)) matches.push_back(&source);
  }
  return matches;
}

std::string SourceTree::Stamp() const {
  std::string all;
  // Reads every file anew on each call.
  for (const auto& [name, source] : files_) all += name + Fingerprint(ReadBytes(source.file));
  return Fingerprint(all);
}

}  // namespace kivo
