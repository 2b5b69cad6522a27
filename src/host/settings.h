#pragma once

#include <string>

#include "engine/core/immortal.h"

namespace kivo {

// What a publisher may set; settings.conf documents each member under the same name. While the
// hosts, ids and addresses are empty, the game sends nothing anywhere.
struct Settings {
  std::string ad_config_host;
  std::string more_apps_host;
  std::string more_apps_page;
  std::string store_page;
  std::string store_host;
  std::string store_id;
  std::string update_page;
  std::string alert_plugin = "com.kivolabs.android.alert.AlertPlugin";
  std::string armature_resource_root = "armatures";

  bool NamesStore() const { return !store_host.empty() && !store_id.empty(); }

  // The settings of this run.
  static Settings& Current() { return Immortal<Settings>(); }

  bool operator==(const Settings&) const = default;
};

}  // namespace kivo
