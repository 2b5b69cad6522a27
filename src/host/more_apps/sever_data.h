#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// The answer to the more-apps request. Image addresses follow `baseUrl`.
struct SeverData {
  struct app {
    std::string icon;
    std::string link;  // A store link.
  };

  // Nothing when the text is no such record.
  static std::optional<SeverData> Parse(std::string_view json);

  std::string baseUrl;
  std::vector<app> apps;
  std::string more;  // The badge.
};

}  // namespace kivo
