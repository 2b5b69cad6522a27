#include "app/settings_file.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

#include "host/util/text.h"

namespace kivo {
namespace {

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

}  // namespace

Settings ReadSettingsFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file || std::filesystem::is_directory(path)) {
    throw std::runtime_error("cannot read the settings " + path.string());
  }

  Settings settings;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    const std::string_view line = Trimmed(text);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    const auto member = kMembers.find(Trimmed(line.substr(0, equals)));
    if (equals == std::string_view::npos || member == kMembers.end()) {
      throw std::runtime_error(
          fmt::format("{}:{}: not a setting: {}", path.string(), number, line));
    }
    settings.*member->second = Trimmed(line.substr(equals + 1));
  }
  return settings;
}

}  // namespace kivo
