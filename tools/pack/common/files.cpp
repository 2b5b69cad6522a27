/*
 * Reads, writes and replaces whole files, and hashes bytes to a fixed-width name.
 */
#include "pack/common/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "pack/common/diagnostics.h"

namespace kivo {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError({file.string()}, "cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so a failure that shows only then, such as a full disk, is caught
  // by the check below.
  stream.close();
  if (!stream) throw ContentError({file.string()}, "cannot be written");
}

void ReplaceFile(const std::filesystem::path& file,
                 const std::function<void(const std::filesystem::path&)>& write) {
  static std::atomic<int> count = 0;
  // An absolute path has a parent folder even for a bare file name. The scratch file lies in that
  // same folder, so the rename needn't cross file systems; process id and counter keep parallel
  // writers apart.
  std::filesystem::path scratch = std::filesystem::absolute(file);
  std::filesystem::create_directories(scratch.parent_path());
  scratch.replace_filename(
      fmt::format("scratch-{}-{}{}", getpid(), count++, file.extension().string()));
  try {
    write(scratch);
    std::filesystem::rename(scratch, file);
  } catch (...) {
    // A failed removal must not hide the error that is being rethrown.
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    throw;
  }
}

std::string Fingerprint(std::string_view bytes) {
  static_assert(sizeof(size_t) == 8, "a narrower hash would collide");
  return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

}  // namespace kivo
