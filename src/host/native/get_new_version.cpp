/*
 * Offers an update in a native alert worded for the current language, and opens the store page if
 * the update button is tapped.
 */
#include "host/native/get_new_version.h"

#include "engine/core/device.h"
#include "host/game_core.h"
#include "host/native/my_alert.h"

namespace kivo {
namespace {

constexpr int kUpdateButton = 1;

}  // namespace

void GetNewVersion::RemindUpdate() const {
  // Set before the dialog is shown, since that is when the dialog takes its handler. The id is
  // copied, so a late tap does not depend on this component still being there.
  MyAlert::CallBack = [id = platformID](int button) {
    const std::string& page = Settings::Current().update_page;
    if (button == kUpdateButton && !page.empty()) Device::Current().openUrl(page + id);
  };
  if (LanguageKey() == "cn") {
    MyAlert::Instance().ShowAlertDialog({"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"});
  } else {
    MyAlert::Instance().ShowAlertDialog({"New Version Available",
                                         "A new version is available.Please update now.", "Later",
                                         "Update"});
  }
}

}  // namespace kivo
