#pragma once

#include <map>
#include <mutex>

#include "pack/common/sources.h"
#include "pack/svg/drawing.h"

namespace kivo {

// Puts a drawing together from its file, its skeleton, its includes and the house style.
// Thread-safe.
class DrawingLoader {
 public:
  explicit DrawingLoader(const SourceTree& sources) : sources_(sources) {}

  // The whole drawing: nothing is left to include, and all colours and ids are known.
  Drawing Load(const SourceFile& source) const;
  // The YAML file beside a drawing, or null.
  const Yaml& YamlBeside(const SourceFile& source) const;

 private:
  // The files being read, outermost first.
  using Trail = std::vector<std::string>;

  Drawing Read(const SourceFile& source, Trail trail) const;
  Drawing ReadWithHouseStyle(const SourceFile& source, const Trail& trail) const;
  void Include(SvgElement& place, const SourceFile& source, const Trail& trail,
               Drawing& gains) const;
  const SourceFile& TakeIncluded(SvgElement& place, const SourceFile& from,
                                 const Trail& trail) const;
  const Drawing& Parsed(const SourceFile& source) const;

  const SourceTree& sources_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, Drawing> parsed_;
  mutable std::map<std::string, Yaml> yamls_;
};

}  // namespace kivo
