/*
 * Answers two paths that macros fix at compile time.
 */
#include "support/folders.h"

namespace kivo {

std::filesystem::path SourceFolder() { return KIVO_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return KIVO_BINARY_DIR; }

}  // namespace kivo
