#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/android_bridge.h"
#include "host/util/singleton.h"

namespace kivo {

// The game's side of the native alert plug-in.
class MyAlert : public Singleton<MyAlert> {
 public:
  // Takes the index of the tapped button. A dialog keeps the one that was set when it was shown.
  static inline std::function<void(int)> CallBack;

  // Shows a title, a message and one or more buttons, where the platform has alerts.
  void ShowAlertDialog(const std::vector<std::string>& strings);

 private:
  AndroidObject& PluginInstance();

  AndroidRef plugin_;
};

}  // namespace kivo
