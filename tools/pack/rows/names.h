#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "pack/common/sources.h"
#include "pack/common/yaml.h"

namespace kivo {

// Names like "hotel/lamp", which content may shorten to their last segments.
class Names {
 public:
  // `sort` says in messages what is named: "thing", "sound".
  Names(const SourceTree& sources, std::string sort);

  // Lets `name` stand for `index`. Throws if it already stands for something.
  void Add(const std::string& name, size_t index, const SourceLocation& where);
  // Has the name lose every tie, as a copy should against the thing that it was made from.
  void GiveWay(const std::string& name) { givingWay_.insert(name); }
  bool Has(const std::string& name) const { return indices_.contains(name); }

  // The index of the match nearest to the file at `from`. Throws if there is none, or a tie.
  size_t Find(std::string_view name, const SourceLocation& from) const;
  // The content folder of the file at `where`.
  std::string FolderOf(const SourceLocation& where) const;

 private:
  std::string sort_;
  std::map<std::string, std::string> folders_;  // by file on disk
  std::map<std::string, size_t> indices_;
  std::set<std::string> givingWay_;
};

// An id far above those that code fixes. It follows from the name alone, so that adding a thing
// leaves the others' ids as they are; `attempt` counts the collisions so far.
int IdFromName(std::string_view name, int attempt);

}  // namespace kivo
