#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace kivo {

// The answer to the advert-configuration request.
struct AdData {
  std::string appId;
  std::string bannerId;
  int bannerPosition = 0;
  std::string interstitialId;
  int limits = 0;
  std::string nativeId;
  std::string splashId;
  bool test = false;
  std::string unifiedBannerId;
  std::string unifiedInterstitial;
  std::string videoId;
};

// Asks the configuration host, if the settings name one. Without a good answer, `data` stays as it
// is.
Routine RequestAdData(AdData& data);

}  // namespace kivo
