/*
 * Turns a text of "key = value" lines into a Settings object. ReadSettingsText loads the file with
 * a size limit, and ReadSettingsFile then looks each key up in a table of member pointers. A key
 * that the file leaves out keeps its default, and the first bad line ends the reading with an
 * exception.
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/util/text.h"

namespace kivo {
namespace {

// Keys must match exactly, case included. A new text setting needs just its member and a row here.
const std::map<std::string_view, std::string Settings::*> kMembers = {
    {"ad_config_host", &Settings::ad_config_host},
    {"more_apps_host", &Settings::more_apps_host},
    {"more_apps_page", &Settings::more_apps_page},
    {"store_page", &Settings::store_page},
    {"store_host", &Settings::store_host},
    {"store_id", &Settings::store_id},
    {"update_page", &Settings::update_page},
    {"alert_plugin", &Settings::alert_plugin},
    {"armature_resource_root", &Settings::armature_resource_root},
};

// The shipped file is under 2 KiB. Reading stops past this much, so that a device or an endless
// file is refused rather than read without end.
constexpr std::size_t kLargestSettings = 64 * 1024;

// An editor may begin the file with it; it is no part of the first line.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string ReadSettingsText(const std::filesystem::path& path) {
  const std::string cannot = "cannot read the settings " + path.string();
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened like a file and only reading it fails, hence the separate
  // test.
  if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(cannot);
  // One byte above the limit tells a file that just fits from one that is too large: 65536 bytes
  // pass, while a full buffer of 65537 is refused.
  std::string text(kLargestSettings + 1, '\0');
  file.read(text.data(), std::ssize(text));
  // A short file sets the end and fail bits, which is normal here; only the bad bit means a read
  // error.
  if (file.bad()) throw std::runtime_error(cannot);
  text.resize(file.gcount());
  if (text.size() > kLargestSettings) {
    throw std::runtime_error(
        fmt::format("{}: it is larger than {} KiB", cannot, kLargestSettings / 1024));
  }
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace

Settings ReadSettingsFile(const std::filesystem::path& path) {
  Settings settings;
  const std::string text = ReadSettingsText(path);
  const std::vector<std::string_view> lines = SplitAt(text, '\n');
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = Trimmed(lines[index]);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    // Without an equals sign this looks up the whole line; the test for npos below then refuses
    // it, even if it is a known key.
    const auto member = kMembers.find(Trimmed(line.substr(0, equals)));
    if (equals == std::string_view::npos || member == kMembers.end()) {
      throw std::runtime_error(
          fmt::format("{}:{}: not a setting: {}", path.string(), index + 1, line));
    }
    // Only the first equals sign divides the line, so "store_page = a?b=c" gives "a?b=c". A
    // repeated key overwrites the earlier value, and nothing after the sign gives an empty one.
    settings.*member->second = Trimmed(line.substr(equals + 1));
  }
  return settings;
}

}  // namespace kivo
