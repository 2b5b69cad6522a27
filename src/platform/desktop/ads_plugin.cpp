/*
 * Imitates the advert plug-in without showing adverts: it answers calls by method name and reports
 * to the client given to init. The callbacks run inside Call, before it returns.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/desktop/plugins.h"

namespace kivo {
namespace {

constexpr std::string_view kWithoutEffect[] = {"cacheAds",     "showRewardVideo",  "showBanner",
                                               "hideBanner",   "removeBanner",     "removeAds",
                                               "ShowProtocol", "setBannerPosition"};

class AdsPlugin final : public AndroidObject {
 public:
  AndroidValue Call(std::string_view method, const AndroidArgs& args) override {
    if (method == "isInterstitialReady") return true;
    if (method == "isRewardVideoReady" || method == "isAppBackground") return false;

    if (method == "init") {
      client_ = std::get<AndroidRef>(args.at(1));
      client_->Call("OnSplashComplete", {});
    } else if (method == "showInterstitial" && client_) {
      // Both are reported at once, so a game that waits for the close can carry on.
      client_->Call("OnInterstitialShow", {});
      client_->Call("OnInterstitialClosed", {});
    } else if (std::ranges::count(kWithoutEffect, method) == 0) {
      // Also reached by showInterstitial before init, when there is no client to tell.
      throw std::logic_error("the advert plug-in cannot " + std::string(method));
    }
    return {};
  }

 private:
  AndroidRef client_;
};

}  // namespace

AndroidRef MakeAdsPlugin() { return std::make_shared<AdsPlugin>(); }

}  // namespace kivo
