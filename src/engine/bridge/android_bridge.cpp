/*
 * Holds the bridge to the Android side and the helpers built on its virtual calls. Install must
 * come before Instance, which throws otherwise. AndroidProxy goes the other way: it looks up a
 * callback by name and runs it.
 */
#include "engine/bridge/android_bridge.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace kivo {
namespace {

// The pointer is never deleted, so the bridge can still be reached while other statics are
// destroyed at exit.
std::shared_ptr<AndroidBridge>& Installed() {
  static auto* const bridge = new std::shared_ptr<AndroidBridge>();
  return *bridge;
}

}  // namespace

AndroidProxy::AndroidProxy(std::string interface_name, Methods methods)
    : interface_name_(std::move(interface_name)), methods_(std::move(methods)) {}

AndroidValue AndroidProxy::Call(std::string_view method, const AndroidArgs& args) {
  const auto found = methods_.find(method);
  if (found == methods_.end()) {
    throw std::logic_error(fmt::format("{} has no method {}", interface_name_, method));
  }
  found->second(args);
  return {};
}

AndroidBridge& AndroidBridge::Instance() {
  if (!Installed()) throw std::logic_error("no Android bridge is installed");
  return *Installed();
}

void AndroidBridge::Install(std::shared_ptr<AndroidBridge> bridge) {
  Installed() = std::move(bridge);
}

AndroidRef AndroidBridge::CurrentActivity() {
  // Throws std::bad_variant_access if the field holds something other than an object reference.
  return std::get<AndroidRef>(GetStatic(kPlayerClass, "currentActivity"));
}

AndroidRef AndroidBridge::InstanceOf(std::string_view class_name) {
  return std::get<AndroidRef>(CallStatic(class_name, "getInstance", {}));
}

}  // namespace kivo
