/*
 * Fetches the advert configuration over HTTP and turns the JSON answer into an AdData.
 */
#include "host/ads/ad_data.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "host/settings.h"
#include "host/util/json_record.h"

namespace kivo {

// The JSON library finds this function through the namespace of AdData, so it has to stay in the
// same one.
static void from_json(const nlohmann::json& json, AdData& data) {
  ReadMember(json, "appId", data.appId);
  ReadMember(json, "bannerId", data.bannerId);
  ReadMember(json, "bannerPosition", data.bannerPosition);
  ReadMember(json, "interstitialId", data.interstitialId);
  ReadMember(json, "limits", data.limits);
  ReadMember(json, "nativeId", data.nativeId);
  ReadMember(json, "splashId", data.splashId);
  ReadMember(json, "test", data.test);
  ReadMember(json, "unifiedBannerId", data.unifiedBannerId);
  ReadMember(json, "unifiedInterstitial", data.unifiedInterstitial);
  ReadMember(json, "videoId", data.videoId);
}

// The record is written after the request has been awaited, so the caller must keep it alive until
// the routine ends.
Routine RequestAdData(AdData& data) {
  const std::string& host = Settings::Current().ad_config_host;
  if (host.empty()) co_return;

  const Device& device = Device::Current();
  const std::string url = fmt::format("{}/getConfig.php?id={}&ver={}&_r={}", host,
                                      device.identifier, device.version, Random().Range(0, 1000));
  HttpResponse response;
  co_await HttpGet(url, response);
  // The answer is parsed into a record of its own and assigned whole; if there is none, the old
  // values are assigned back.
  data = ParseRecord<AdData>(response.body).value_or(data);
}

}  // namespace kivo
