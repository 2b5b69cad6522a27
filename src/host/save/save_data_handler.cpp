#include "host/save/save_data_handler.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

void SetAside(const std::filesystem::path& path, std::string_view reason) {
  const std::string aside = path.string() + ".bad";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  fmt::print(stderr, "kivo: {} is damaged ({}) and starts afresh; {}\n", path.string(), reason,
             error ? "it cannot be kept: " + error.message() : "it is kept as " + aside);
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
    // Not fmt::print, which throws when stderr goes to the same full disk.
    std::fprintf(stderr, "kivo: cannot save %s: %s\n", Path().c_str(), error.message().c_str());
  }
}

}  // namespace kivo
