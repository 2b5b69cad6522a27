#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/common/sources.h"
#include "pack/common/yaml.h"

namespace kivo {

// A compiled drawing, as far as rows need to know it.
struct Thing {
  struct NodeFacts {
    glm::vec2 position{0};  // in the root's frame: units, y up
    std::set<std::string> components;
  };

  const SourceFile* source = nullptr;  // the SVG
  std::string path;                    // resource path of its template and its sprites
  Yaml yaml;  // the file beside it, or null. `path` and `nodes` are used up; the rest is rows
  std::map<std::string, NodeFacts> nodes;  // by path, the root under ""; empty without a template
  glm::vec2 size{0};                       // of its outline box, in units
};

// All that the drawings gave.
struct CompiledArt {
  std::vector<Thing> things;      // sorted by source name
  std::set<std::string> sprites;  // every sprite path
};

}  // namespace kivo
