#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kivo {

// The system calls that saving makes, with their usual results, so that a test can fail any one.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int Open(const std::filesystem::path& path, int flags);
  virtual ssize_t Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  // Gives the file the new content in one step: after a failure, a kill or a power cut it is
  // wholly old or wholly new. Returns what went wrong, if anything.
  std::error_code Replace(const std::filesystem::path& path, std::string_view content);

 private:
  std::error_code WriteToDisk(const std::filesystem::path& path, std::string_view content);
  void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace kivo
