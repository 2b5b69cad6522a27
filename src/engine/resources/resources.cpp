/*
 * Finds and reads files under one content folder, where a missing or unreadable file gives an
 * empty optional. SetFolder comes before the first lookup, as relative paths otherwise resolve
 * against the working directory.
 */
#include "engine/resources/resources.h"

#include <fstream>

#include "engine/core/immortal.h"

namespace kivo {
namespace {

struct State {
  std::filesystem::path folder;
  Signal<> unloadUnused;
};

}  // namespace

void Resources::SetFolder(std::filesystem::path folder) {
  Immortal<State>().folder = std::move(folder);
}

const std::filesystem::path& Resources::Folder() { return Immortal<State>().folder; }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
  std::filesystem::path file = Folder() / path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  return file;
}

std::optional<std::string> Resources::Read(std::string_view path) {
  return ReadFile(Folder() / path);
}

Signal<>& Resources::OnUnloadUnused() { return Immortal<State>().unloadUnused; }

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return {};
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A file that cannot be opened, or has shrunk since it was measured, fails here. An empty file
  // passes and gives an empty string.
  if (!stream.read(bytes.data(), std::ssize(bytes))) return {};
  return bytes;
}

}  // namespace kivo
