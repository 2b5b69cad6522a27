#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/common/diagnostics.h"

namespace kivo {

// One file of the content.
struct SourceFile {
  std::filesystem::path file;  // on disk
  std::string name;            // from the content root: "bakery/cupcake.svg"

  // The name without its extension, which is the default resource path: "bakery/cupcake".
  std::string Stem() const;
  // The folder of the name: "bakery".
  std::string Folder() const;
  // Whether the file's own name starts with "_": it serves others and yields nothing by itself.
  bool IsPart() const { return file.filename().string().starts_with('_'); }
  SourceLocation Where() const { return {file.string()}; }
};

// The files below one or more content roots; a later root lies over the earlier ones.
class SourceTree {
 public:
  explicit SourceTree(const std::vector<std::filesystem::path>& roots);

  // The file of this name, or nullptr.
  const SourceFile* Find(const std::string& name) const;
  // The files whose names end in `suffix` (".svg"), sorted by name.
  std::vector<const SourceFile*> WithSuffix(std::string_view suffix) const;
  // Changes whenever a file is added, removed, renamed or edited.
  std::string Stamp() const;

 private:
  std::map<std::string, SourceFile> files_;
};

}  // namespace kivo
