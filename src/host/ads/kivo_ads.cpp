/*
 * Passes calls to the Java advert manager and its callbacks back out as signals. Init locks the
 * screen to portrait, creates the manager and hands it a client proxy; the end of the splash
 * advert undoes the lock, tells the manager to cache adverts and then raises the game's own
 * signal. Calls go through Tell and Ask, which cope with a manager that does not exist yet.
 */
#include "host/ads/kivo_ads.h"

#include "engine/core/log.h"

namespace kivo {

void KivoAds::Init(bool traceable, const std::string& platform, bool test,
                   const std::string& localServer) {
  Log::Info("init kivo ads");
  // This comes before the init call because it records the orientation that is passed there.
  HoldScreenUpright();
  AndroidBridge& bridge = AndroidBridge::Instance();
  const AndroidRef activity = bridge.CurrentActivity();
  ads_ = bridge.New("com.kivolabs.nuvex.ads.AdsManager");
  Tell("init", {activity, MakeClient(), traceable, platform, test,
                static_cast<int>(srcOrientation_), localServer});
  inited_ = true;
}

AndroidRef KivoAds::MakeClient() {
  const auto raise = [](const Signal<>& signal) {
    // The signal is captured by reference, so this object has to outlive the proxy.
    return [&signal](const AndroidArgs&) { signal(); };
  };
  const auto raiseWithText = [](const Signal<const std::string&>& signal) {
    return [&signal](const AndroidArgs& args) { signal(std::get<std::string>(args.at(0))); };
  };
  return std::make_shared<AndroidProxy>(
      "com.kivolabs.nuvex.ads.AdsManager$IAdsClient",
      AndroidProxy::Methods{
          {"OnPrivacyClosed", raise(OnPrivacyClosedCallback)},
          {"OnSplashComplete", [this](const AndroidArgs&) { OnSplashComplete(); }},
          {"OnInterstitialShow", raise(onInterstitialShowCallback)},
          {"OnInterstitialClosed", raise(onInterstitialClosedCallback)},
          {"OnRewardedShow", raise(onVideoShowCallback)},
          {"OnRewardedClosed", raise(onVideoClosedCallback)},
          {"OnRewarded", raise(onRewardCallback)},
          {"OnError", raiseWithText(onErrorCallback)},
          {"OnAdLoaded", raiseWithText(adLoadedCallback)},
      });
}

void KivoAds::Tell(std::string_view method, const AndroidArgs& args) {
  if (ads_) ads_->Call(method, args);
}

bool KivoAds::Ask(std::string_view method) {
  // Without a manager the answer is false and no call is made.
  return ads_ && std::get<bool>(ads_->Call(method, {}));
}

void KivoAds::HoldScreenUpright() {
  Device& device = Device::Current();
  srcOrientation_ = device.orientation;
  autoRotation_ = srcOrientation_ == ScreenOrientation::AutoRotation ||
                  srcOrientation_ == ScreenOrientation::Unknown;
  // The four directions matter only if the screen was free to turn, so they are saved only then.
  if (autoRotation_) {
    autoRotations_ = {device.autorotateToLandscapeLeft, device.autorotateToLandscapeRight,
                      device.autorotateToPortrait, device.autorotateToPortraitUpsideDown};
  }
  // A screen already set to portrait is left alone, and nothing is restored for it later.
  orientationChanged_ = srcOrientation_ != ScreenOrientation::Portrait;
  if (orientationChanged_) device.orientation = ScreenOrientation::Portrait;
}

void KivoAds::RestoreOrientation() {
  Device& device = Device::Current();
  const auto [left, right, portrait, upsideDown] = autoRotations_;
  // Auto-rotation alone would leave the screen upright until the device is next turned.
  if (srcOrientation_ == ScreenOrientation::AutoRotation && !portrait && !upsideDown) {
    device.orientation = ScreenOrientation::LandscapeLeft;
  }
  device.orientation = srcOrientation_;
  // With a fixed orientation the saved directions were never filled in and are all false; writing
  // them back would forbid every direction.
  if (!autoRotation_) return;
  device.autorotateToLandscapeLeft = left;
  device.autorotateToLandscapeRight = right;
  device.autorotateToPortrait = portrait;
  device.autorotateToPortraitUpsideDown = upsideDown;
}

void KivoAds::OnSplashComplete() {
  if (orientationChanged_) RestoreOrientation();
  Tell("cacheAds");
  Log::Info("splashcomplete");
  onSplashCompleteCallback();
}

}  // namespace kivo
