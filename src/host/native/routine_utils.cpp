/*
 * Asks for a rating in a native alert and acts on the answer. Depending on the button and the
 * settings, the answer opens a review page, opens a store page through GameCore, or does nothing.
 */
#include "host/native/routine_utils.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "host/game_core.h"
#include "host/native/my_alert.h"
#include "host/settings.h"

namespace kivo {
namespace {

constexpr int kReviewButton = 1;
constexpr int kStorePageButton = -2;

void OnRatingAnswered(int button) {
  const Settings& settings = Settings::Current();
  // Without a store in the settings this button does nothing, as its index does not match the
  // other case either.
  if (button == kReviewButton && settings.NamesStore()) {
    Device::Current().openUrl(fmt::format("itms-apps://{}/us/app/id{}?mt=8&action=write-review",
                                          settings.store_host, settings.store_id));
  } else if (button == kStorePageButton) {
    GameCore::OpenURL(Device::Current().identifier);
  }
}

}  // namespace

void RoutineUtils::ShowHighPraise() {
  // All alerts share this one callback, so it is set anew before each dialog; otherwise a tap here
  // could reach the handler of an earlier prompt, such as the one for updates.
  MyAlert::CallBack = OnRatingAnswered;
  if (LanguageKey() == "cn") {
    MyAlert::Instance().ShowAlertDialog(
        {"请给个好评吧",
         "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "稍后提醒",
         "给好评"});
  } else {
    MyAlert::Instance().ShowAlertDialog(
        {"Rate this game",
         "Rate this game please! We appreciate your comments as they means a lot to us!",
         "Remind Me Later", "Rate it Now"});
  }
}

}  // namespace kivo
