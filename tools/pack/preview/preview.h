#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivo {

struct PreviewOptions {
  std::vector<std::filesystem::path> roots;
  std::vector<std::filesystem::path> files;  // drawings below the roots
  std::filesystem::path output;              // a PNG
  std::filesystem::path cache;
  bool guides = false;  // colliders, rects and pivots
  bool show_inactive = false;
  double zoom = 0;  // 0: as large as fits the sheet, up to twice life size
};

// Writes a contact sheet of the drawings as the game will put them together, and answers their
// mistakes.
std::vector<std::string> WritePreview(const PreviewOptions& options);

}  // namespace kivo
