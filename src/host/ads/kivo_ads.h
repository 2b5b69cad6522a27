#pragma once

#include <array>
#include <string>

#include "engine/bridge/android_bridge.h"
#include "engine/core/device.h"
#include "engine/core/signal.h"
#include "host/util/singleton.h"

namespace kivo {

// The game's side of the native advert plug-in. Until Init, nothing is ready and nothing shows.
class KivoAds : public Singleton<KivoAds> {
 public:
  enum class BannerPosition { TOP = 0, BOTTOM = 1 };

  // Starts the plug-in, which shows the splash advert; the screen is held upright until that ends.
  void Init(bool traceable, const std::string& platform, bool test = false,
            const std::string& localServer = "");

  bool IsIntersititalReady() { return Ask("isInterstitialReady"); }
  void ShowInterstitial() { Tell("showInterstitial"); }
  bool IsVideoReady() { return Ask("isRewardVideoReady"); }
  void ShowVideo() { Tell("showRewardVideo"); }
  void ShowBanner(BannerPosition position, float widthPercent) {
    Tell("showBanner", {static_cast<int>(position), widthPercent});
  }
  void HideBanner(bool hidden) { Tell("hideBanner", {hidden}); }
  void RemoveBanner() { Tell("removeBanner"); }
  void SetBannerPosition(BannerPosition position) {
    Tell("setBannerPosition", {static_cast<int>(position)});
  }
  void RemoveAds() { Tell("removeAds"); }
  void ShowPrivacy() { Tell("ShowProtocol"); }
  bool IsInBackground() { return !inited_ || Ask("isAppBackground"); }

  // What the plug-in reports.
  Signal<> OnPrivacyClosedCallback;
  Signal<> onSplashCompleteCallback;
  Signal<> onInterstitialShowCallback;
  Signal<> onInterstitialClosedCallback;
  Signal<> onVideoShowCallback;
  Signal<> onVideoClosedCallback;
  Signal<> onRewardCallback;
  Signal<const std::string&> onErrorCallback;
  Signal<const std::string&> adLoadedCallback;

 private:
  AndroidRef MakeClient();
  void Tell(std::string_view method, const AndroidArgs& args = {});
  bool Ask(std::string_view method);
  void HoldScreenUpright();
  void RestoreOrientation();
  void OnSplashComplete();

  AndroidRef ads_;
  bool inited_ = false;
  ScreenOrientation srcOrientation_ = ScreenOrientation::Unknown;
  bool orientationChanged_ = false;
  bool autoRotation_ = false;
  // Landscape left, landscape right, portrait, portrait upside down.
  std::array<bool, 4> autoRotations_{};
};

}  // namespace kivo
