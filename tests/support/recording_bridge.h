#pragma once

#include <string>
#include <vector>

#include "engine/bridge/android_bridge.h"

namespace kivo {

// A bridge that writes down what the game asks of it, and calls back only when the test does.
class RecordingBridge final : public AndroidBridge {
 public:
  // Makes one and installs it.
  static RecordingBridge& InstallNew();

  // The calls since the last time, such as "a.b.Class.method(text, 3, <callback interface>)".
  std::vector<std::string> TakeCalls();
  // Calls the callback object that the game handed over last.
  void CallBack(std::string_view method, const AndroidArgs& args = {}) const;

  bool IsAndroid() const override { return true; }
  AndroidRef New(std::string_view class_name) override;
  AndroidValue CallStatic(std::string_view class_name, std::string_view method,
                          const AndroidArgs& args) override;
  AndroidValue GetStatic(std::string_view class_name, std::string_view field) override;
  void SetStatic(std::string_view class_name, std::string_view field,
                 const AndroidValue& value) override;

  // What every method of a native object returns.
  bool answer = true;
  AndroidRef last_callback;

 private:
  struct Native;

  void Record(std::string_view target, std::string_view method, const AndroidArgs& args);
  std::string Describe(const AndroidValue& value);

  std::vector<std::string> calls_;
};

}  // namespace kivo
