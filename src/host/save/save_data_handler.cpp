#include "host/save/save_data_handler.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

// Not by fmt::print, which throws when stderr goes to the same full disk as the save.
void Tell(const std::string& trouble) { std::fprintf(stderr, "kivo: %s\n", trouble.c_str()); }

void SetAside(const std::filesystem::path& path, const std::string& reason) {
  const std::string aside = path.string() + ".bad";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  Tell(path.string() + " is damaged (" + reason + ") and starts afresh; " +
       (error ? "it cannot be kept: " + error.message() : "it is kept as " + aside));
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
    Tell("cannot save " + Path().string() + ": " + error.message());
    return;
  }
  OnWritten()();
}

Signal<>& SaveFile::OnWritten() {
  static Signal<> written;
  return written;
}

}  // namespace kivo
