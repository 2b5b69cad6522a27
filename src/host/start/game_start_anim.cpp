/*
 * The start runs as one routine: Start launches Run, which waits for SetUpAds and then plays the
 * logo. SetUpAds and the splash callback share gdtProcess: the callback sets it, and the routine
 * waits for it. The logo parts pass control along by their OnComplete signals, from UAC_lumoqiu to
 * UAC_lumotu to UAC_kivoword, and the last one fires animFinished, which loads "Main".
 */
#include "host/start/game_start_anim.h"

#include <fmt/format.h>

#include "engine/animation/armature.h"
#include "engine/audio/audio_source.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/resources/scene_loader.h"
#include "engine/scene/node.h"
#include "host/ads/ad_data.h"
#include "host/ads/ads_module.h"
#include "host/ads/kivo_ads.h"
#include "host/native/platform_names.h"

namespace kivo {
namespace {

constexpr float kPauseBeforeLogo = 0.1f;
constexpr float kPauseBeforeFlourish = 1.17f;

void ShowAndPlay(Armature& part, std::string_view animation) {
  part.GetNode().SetActive(true);
  part.Play(animation, 1);
}

}  // namespace

void GameStartAnim::Awake() {
  Device::Current().orientation = ScreenOrientation::AutoRotation;
  UAC_lumoqiu = GetNode().At<Armature>("logo/UAC_lumoqiu");
  UAC_qiu = GetNode().At<Armature>("logo/UAC_qiu");
  UAC_lumotu = GetNode().At<Armature>("logo/UAC_lumotu");
  UAC_kivoword = GetNode().At<Armature>("logo/UAC_kivoword");
}

void GameStartAnim::Start() { StartRoutine(this, Run()); }

// Needs ChainLogoParts to have run, because the handler added there is what hides UAC_qiu again.
Routine GameStartAnim::PlayLumotu() {
  co_await WaitSeconds(kPauseBeforeFlourish);
  ShowAndPlay(*UAC_qiu, "hd");
}

Routine GameStartAnim::Run() {
  co_await SetUpAds();
  GetNode().At("logo").SetActive(true);
  animFinished.Add(Bind(this, [] { LoadScene("Main"); }));
  // Comes before the first part plays, so that its handler is in place when the animation
  // completes.
  ChainLogoParts();
  co_await WaitSeconds(kPauseBeforeLogo);
  ShowAndPlay(*UAC_lumoqiu, "hd_1");
  GetNode().At<AudioSource>().SetEnabled(true);
}

Routine GameStartAnim::SetUpAds() {
  Device::Current().runInBackground = true;
  AdData unused;  // The start goes on alike, whatever the answer.
  co_await RequestAdData(unused);

  // The state is set and the callback added before Init, so that a splash that completes during
  // Init is neither missed nor overwritten.
  gdtProcess = AdSetUp::WaitingForSplash;
  KivoAds::Instance().onSplashCompleteCallback.Add(Bind(this, [this] {
    gdtProcess = AdSetUp::SplashFinished;
    Log::Error(std::string(24, '~'));
  }));
  KivoAds::Instance().Init(/*traceable=*/false, Platform::Huawei);
  // The logo is held back until the callback has fired.
  co_await WaitUntil([this] {
    Log::Info(std::to_string(static_cast<int>(gdtProcess)));
    return gdtProcess == AdSetUp::SplashFinished;
  });

  Log::Info(fmt::format("广告结束前 {}", static_cast<int>(Device::Current().orientation)));
  AdsModule::ifAdsModuleLoaded = true;
  Log::Info("开屏广告结束  ");
}

void GameStartAnim::ChainLogoParts() {
  // UAC_lumoqiu is left out because Run shows it as the first of the chain.
  for (const auto& part : {UAC_qiu, UAC_lumotu, UAC_kivoword}) part->GetNode().SetActive(false);
  After(*UAC_lumoqiu, [this] { ShowAndPlay(*UAC_lumotu, "hd"); });
  // Nothing follows this part; the handler only hides it after PlayLumotu has played it.
  After(*UAC_qiu, [] {});
  After(*UAC_lumotu, [this] { ShowAndPlay(*UAC_kivoword, "hd"); });
  After(*UAC_kivoword, [this] {
    GetNode().SetActive(false);
    animFinished();
  });
}

void GameStartAnim::After(Armature& part, Action next) {
  // The string from the signal is not looked at, so the completion of whichever animation moves
  // the chain on.
  part.OnComplete.Add(Bind(this, [&part, next](const std::string&) {
    part.GetNode().SetActive(false);
    next();
  }));
}

}  // namespace kivo
