/*
 * Maps the JSON answer onto SeverData. The from_json overloads are found by argument-dependent
 * lookup, so they have to stay in the namespace of the types they fill.
 */
#include "host/more_apps/sever_data.h"

#include "host/util/json_record.h"

namespace kivo {

static void from_json(const nlohmann::json& json, SeverData::app& app) {
  ReadMember(json, "icon", app.icon);
  ReadMember(json, "link", app.link);
}

static void from_json(const nlohmann::json& json, SeverData& data) {
  ReadMember(json, "baseUrl", data.baseUrl);
  ReadMember(json, "apps", data.apps);
  ReadMember(json, "more", data.more);
}

std::optional<SeverData> SeverData::Parse(std::string_view json) {
  return ParseRecord<SeverData>(json);
}

}  // namespace kivo
