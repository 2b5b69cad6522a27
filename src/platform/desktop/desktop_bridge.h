#pragma once

#include <memory>
#include <string>

#include "engine/bridge/android_bridge.h"

namespace kivo {

struct DesktopBridgeOptions {
  bool chinese = false;
  bool shows_alerts = false;
  std::string alert_plugin;  // The class name under which the alert plug-in is asked for.
  std::string store_page;    // A package id is appended; empty: store intents open nothing.
};

// Stands in for Android on a desktop. It throws on a class or member that it does not have.
std::shared_ptr<AndroidBridge> MakeDesktopBridge(DesktopBridgeOptions options);

}  // namespace kivo
