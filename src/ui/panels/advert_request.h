#pragma once

#include "host/ads/ads_module.h"

namespace kivo {

// The interstitial advert that stands between a button and what it does. A request that is refused
// (another one is running) or stopped leaves nothing behind, so the next press works.
class AdvertRequest {
 public:
  using Result = AdsModule::EAdState;

  // Requests the advert and then runs `then`; nothing while the previous request is pending. The
  // request ends with the routines of `owner`, so with a panel's close.
  void Start(const Object* owner, Delegate<void(Result)> then) {
    if (!IsPending()) routine_ = StartRoutine(owner, Ads().ReqInterstitialAdRoutine(then));
  }
  // The same, for a button that goes on whatever the result.
  void Start(const Object* owner, Delegate<void()> then) {
    Start(owner, Bind(owner, [then](Result) { then(); }));
  }

  bool IsPending() const { return routine_.IsRunning(); }
  // Gives the request up; `then` does not run.
  void Stop() const { routine_.Stop(); }

 private:
  RoutineHandle routine_;
};

}  // namespace kivo
