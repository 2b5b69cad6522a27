/*
 * A file is replaced by writing the new content to a temporary neighbour, syncing that and
 * renaming it over the target. The sync has to come before the rename, or a power cut could leave
 * the new name on content that never reached the disk. The first error stops the work and is
 * returned by Replace.
 */
#include "host/save/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kivo {
namespace {

constexpr mode_t kFileMode = 0644;

// Call it right after the failure, before another system call can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

int FileSystem::Open(const std::filesystem::path& path, int flags) {
  // The mode counts only when O_CREAT makes a new file.
  return ::open(path.c_str(), flags | O_CLOEXEC, kFileMode);
}

ssize_t FileSystem::Write(int file, std::string_view bytes) {
  return ::write(file, bytes.data(), bytes.size());
}

int FileSystem::Sync(int file) { return ::fsync(file); }

int FileSystem::Close(int file) { return ::close(file); }

int FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str());
}

std::error_code FileSystem::Replace(const std::filesystem::path& path, std::string_view content) {
  // Player.dat is written as Player.dat.tmp in the same folder, since a rename cannot cross file
  // systems.
  const std::filesystem::path temporary = path.string() + ".tmp";
  std::error_code error = WriteToDisk(temporary, content);
  if (!error && Rename(temporary, path) != 0) error = LastError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(path.parent_path());
  return {};
}

std::error_code FileSystem::WriteToDisk(const std::filesystem::path& path,
                                        std::string_view content) {
  const int file = Open(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file < 0) return LastError();

  std::error_code error;
  // A write may take only part of the bytes: if 300 of 500 are written, the next round offers the
  // other 200. A call interrupted by a signal is repeated with the same content.
  while (!error && !content.empty()) {
    const ssize_t written = Write(file, content);
    if (written >= 0) {
      content.remove_prefix(written);
    } else if (errno != EINTR) {
      error = LastError();
    }
  }
  if (!error && Sync(file) != 0) error = LastError();
  // Closes after an error too, so that no descriptor leaks, but an earlier error is the one
  // reported.
  if (Close(file) != 0 && !error) error = LastError();
  return error;
}

// Makes the rename last through a power cut. Not every file system can, and the file is whole
// either way, so a failure here is no failure of the save.
void FileSystem::SyncFolder(const std::filesystem::path& folder) {
  const int file = Open(folder, O_RDONLY | O_DIRECTORY);
  if (file < 0) return;
  Sync(file);
  Close(file);
}

}  // namespace kivo
