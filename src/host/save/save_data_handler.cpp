#include "host/save/save_data_handler.h"

#include <fmt/format.h>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/device.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

// The game writes its files in well under a kilobyte. A far larger one is damage, and is set aside
// without being read: a file of gigabytes would be read whole before its parse failed.
constexpr std::uintmax_t kLargestSaveFile = 64 * 1024;

bool IsTaken(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() !=
         std::filesystem::file_type::not_found;
}

// Player.dat.bad, or else the first free one of Player.dat.2.bad, Player.dat.3.bad and on, so
// that a file kept before is not lost.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  std::filesystem::path aside = path.string() + ".bad";
  for (int number = 2; IsTaken(aside); ++number) {
    aside = path.string() + "." + std::to_string(number) + ".bad";
  }
  return aside;
}

void SetAside(const std::filesystem::path& path, const std::string& reason) {
  const std::filesystem::path aside = FreeAsideName(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  TellOnStderr(
      path.string() + " is damaged (" + reason + ") and starts afresh; " +
      (error ? "it cannot be kept: " + error.message() : "it is kept as " + aside.string()));
}

}  // namespace

std::filesystem::path SaveFile::Path() const {
  return Device::Current().persistentDataPath / name_;
}

bool SaveFile::Read(const std::function<void(std::string_view)>& parse) const {
  const std::filesystem::path path = Path();
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return false;
  Log::Error(path.string());
  try {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    if (!unknown && size > kLargestSaveFile) {
      throw std::runtime_error(fmt::format("it is larger than {} KiB", kLargestSaveFile / 1024));
    }
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("it cannot be read");
    parse(*text);
    return true;
  } catch (const std::exception& error) {
    SetAside(path, error.what());
    return false;
  }
}

void SaveFile::Write(std::string_view text, FileSystem& files) const {
  if (const std::error_code error = files.Replace(Path(), text)) {
    TellOnStderr("cannot save " + Path().string() + ": " + error.message());
    return;
  }
  OnWritten()();
}

Signal<>& SaveFile::OnWritten() {
  static Signal<> written;
  return written;
}

}  // namespace kivo
