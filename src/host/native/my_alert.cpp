/*
 * Passes a dialog's strings to the native Android alert plug-in and brings the index of the tapped
 * button back to a C++ handler through a proxy. The plug-in object is fetched for the first dialog
 * and kept in plugin_ for later ones.
 */
#include "host/native/my_alert.h"

#include "engine/core/log.h"
#include "host/settings.h"

namespace kivo {
namespace {

// The handler is copied into the proxy's closure, which is how an open dialog keeps its own when
// CallBack is set anew.
AndroidRef AlertViewCallback(std::function<void(int)> alertHandler) {
  const auto onButtonTapped = [alertHandler](const AndroidArgs& args) {
    const int index = std::get<int>(args.at(0));
    Log::Info("Button tapped: " + std::to_string(index));
    if (alertHandler) alertHandler(index);
  };
  // In a Java binary name "$" joins a nested type to its outer class, here the plug-in class.
  return std::make_shared<AndroidProxy>(Settings::Current().alert_plugin + "$AlertViewCallback",
                                        AndroidProxy::Methods{{"onButtonTapped", onButtonTapped}});
}

}  // namespace

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings) {
  if (strings.size() < 3) {
    Log::Error("AlertView requires at least 3 strings");
  } else if (!AndroidBridge::Instance().IsAndroid()) {
    Log::Warning("AlertView not supported on this platform");
  } else {
    PluginInstance().Call("showAlertView", {strings, AlertViewCallback(CallBack)});
  }
}

AndroidObject& MyAlert::PluginInstance() {
  if (!plugin_) {
    AndroidBridge& bridge = AndroidBridge::Instance();
    const std::string& pluginName = Settings::Current().alert_plugin;
    // Set before the instance is asked for, so that the activity is already there if creating the
    // instance needs it.
    bridge.SetStatic(pluginName, "mainActivity", bridge.CurrentActivity());
    plugin_ = bridge.InstanceOf(pluginName);
  }
  return *plugin_;
}

}  // namespace kivo
