#pragma once

#include <filesystem>

namespace kivo {

// The top of the source tree, and of the build.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace kivo
