/*
 * Opens the native privacy dialog and turns its closing into one call of the caller's delegate.
 * Init keeps the delegate in completeAction_ and hands the native side a proxy, which leads back
 * to onPrivacyClosed.
 */
#include "host/native/privacy_manager.h"

namespace kivo {

void PrivacyManager::Init(const std::string& privacyHtmlFile, const std::string& protocolHtmlFile,
                          Delegate<void(bool)> complete) {
  completeAction_ = std::move(complete);
  const auto closed = [this](const AndroidArgs& args) {
    onPrivacyClosed(std::get<bool>(args.at(0)));
  };
  const AndroidRef proxy =
      std::make_shared<AndroidProxy>("com.kivolabs.android.privacy.PrivacyManager$IPrivacyClosed",
                                     AndroidProxy::Methods{{"onPrivacyClosed", closed}});
  const AndroidRef activity = AndroidBridge::Instance().CurrentActivity();
  Manager().Call("init", {activity, proxy, privacyHtmlFile, protocolHtmlFile});
}

AndroidObject& PrivacyManager::Manager() {
  if (!manager_) {
    manager_ = AndroidBridge::Instance().InstanceOf("com.kivolabs.android.privacy.PrivacyManager");
  }
  return *manager_;
}

void PrivacyManager::onPrivacyClosed(bool traceable) {
  // Empties completeAction_ before making the call, so a delegate that calls Init again can store
  // a new one without losing it afterwards.
  std::exchange(completeAction_, nullptr)(traceable);
}

}  // namespace kivo
