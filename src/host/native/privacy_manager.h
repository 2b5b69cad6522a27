#pragma once

#include <string>

#include "engine/bridge/android_bridge.h"
#include "engine/core/delegate.h"
#include "host/util/singleton.h"

namespace kivo {

// The game's side of the native privacy and terms dialog.
class PrivacyManager : public Singleton<PrivacyManager> {
 public:
  // Opens the dialog with its two pages. `complete` runs once, with true when it is accepted.
  void Init(const std::string& privacyHtmlFile, const std::string& protocolHtmlFile,
            Delegate<void(bool)> complete);

  // Each shows one page.
  void ShowPrivacy() { Manager().Call("showPrivacy", {}); }
  void ShowProtocol() { Manager().Call("showProtocol", {}); }
  void ShowAbout() { Manager().Call("showAbout", {}); }

 private:
  AndroidObject& Manager();
  void onPrivacyClosed(bool traceable);

  Delegate<void(bool)> completeAction_;
  AndroidRef manager_;
};

}  // namespace kivo
