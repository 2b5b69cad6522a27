#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace kivo {

// The compiled content, by resource path. Each kind of resource has its own loader on top of this.
class Resources {
 public:
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();

  // The file of a resource such as "common/KivoRoot.template", if there is one.
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  // Its bytes, if it exists and can be read.
  static std::optional<std::string> Read(std::string_view path);

  // Asks every cache to drop what nothing shows or plays any more.
  static void UnloadUnused() { OnUnloadUnused()(); }
  static Signal<>& OnUnloadUnused();
};

// A whole file's bytes, if it exists and can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace kivo
