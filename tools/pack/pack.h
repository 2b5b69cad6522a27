#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivo {

struct PackOptions {
  std::vector<std::filesystem::path> roots;  // a later one lies over the earlier ones
  std::filesystem::path output;
  std::filesystem::path shared_cache;  // empty: the output keeps a cache of its own
};

// Compiles the content and answers its mistakes, each as "file:line: reason". The engine keeps
// what it loads, so a process can check only one set of sprites.
std::vector<std::string> PackContent(const PackOptions& options);

}  // namespace kivo
