/*
 * Turns the advert plug-in's signals into game events and runs an interstitial request as a
 * routine. StartStep has to subscribe first: the closed signal is dispatched as an event, the
 * event sets the state of the waiting request, and the routine sees that state on a later frame
 * and answers its caller.
 */
#include "host/ads/ads_module.h"

#include "engine/core/log.h"
#include "host/ads/kivo_ads.h"
#include "host/events/event_dispatcher.h"
#include "host/game_core.h"

namespace kivo {

// Lives in the request's routine, so that the mark and the listener end however that ends.
struct AdsModule::Request : Object {
  void OnClosed() {
    state = EAdState::Success;
    Log::Info("提示关闭了");
  }

  RoutineHandle routine;
  EAdState state = EAdState::Invalid;
};

void AdsModule::StartStep() {
  started_ = true;
  KivoAds::Instance().onInterstitialShowCallback.Add(Bind(this, &AdsModule::OnInterstitialShown));
  KivoAds::Instance().onInterstitialClosedCallback.Add(
      Bind(this, &AdsModule::OnInterstitialClosed));
}

bool AdsModule::ifCurExsistInterstitalProcess() const {
  return request_ && request_->routine.IsRunning();
}

Routine AdsModule::ReqInterstitialAdRoutine(Delegate<void(EAdState)> finishHandle) {
  if (ifCurExsistInterstitalProcess()) co_return;
  Request request;
  request.routine = co_await ThisRoutine();
  request_ = request;

  // The listener is in place before the advert is shown, so that even a close reported during that
  // call is noticed.
  Events().addEventListener(EGameEvent::CLOSE_INTERSTITIAL_AD, Bind(&request, &Request::OnClosed));
  Log::Info("注册了关闭事件");
  const bool ready = KivoAds::Instance().IsIntersititalReady();
  Log::Info(ready ? "插屏广告好了吗 True" : "插屏广告好了吗 False");
  if (interstitialShown_ || !ready) {
    request.state = EAdState::Fail;
  } else {
    Log::Info("非  无操作广告");
    KivoAds::Instance().ShowInterstitial();
  }

  // At least one frame passes even when the state is already Fail, so the caller is not answered
  // from within its own start of the routine.
  do {
    co_await NextFrame();
  } while (request.state == EAdState::Invalid);
  request.Retire();
  finishHandle(request.state);
}

void AdsModule::OnInterstitialShown() {
  interstitialShown_ = true;
  Events().dispatch(EGameEvent::SHOW_INTERSTITIAL_AD);
}

void AdsModule::OnInterstitialClosed() {
  // Cleared before the events go out, so that their listeners already see the interstitial as
  // gone.
  interstitialShown_ = false;
  Events().dispatch(EGameEvent::CLOSE_INTERSTITIAL_AD);
  Events().dispatch(EGameEvent::REFRESH_NOOPERATION_AD_TIMER);
}

AdsModule& Ads() { return GameCore::Instance().MonoHandle().AdsModule(); }

}  // namespace kivo
