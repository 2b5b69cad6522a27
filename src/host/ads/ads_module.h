#pragma once

#include "engine/core/delegate.h"
#include "engine/routines/routine.h"
#include "host/modules/module.h"

namespace kivo {

// Runs requests for an interstitial advert, one at a time.
class AdsModule final : public IModule {
 public:
  enum class EAdState { Invalid = 0, Fail = 1, DirectClose = 2, Success = 3 };

  // The splash advert is over.
  static inline bool ifAdsModuleLoaded = false;

  void StartStep() override;

  // Shows an interstitial and calls `finishHandle` in the frame after it has closed (Success), or
  // in the next frame when none can be shown (Fail). While another request runs, it ends at once
  // without an answer. Stopping the routine gives the request up, and frees the module at once.
  //   StartRoutine(this, Ads().ReqInterstitialAdRoutine(Bind(this, &Title::OnAdOver)));
  Routine ReqInterstitialAdRoutine(Delegate<void(EAdState)> finishHandle);

  // A request is running.
  bool ifCurExsistInterstitalProcess() const;
  // An interstitial is on the screen.
  bool ifInterstitialShow() const { return interstitialShown_; }

 private:
  struct Request;

  void OnInterstitialShown();
  void OnInterstitialClosed();

  Handle<Request> request_;
  bool interstitialShown_ = false;
};

// The running game's module.
AdsModule& Ads();

}  // namespace kivo
