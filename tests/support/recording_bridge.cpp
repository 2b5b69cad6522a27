#include "support/recording_bridge.h"

#include <fmt/format.h>

#include <utility>

namespace kivo {

struct RecordingBridge::Native final : AndroidObject {
  Native(RecordingBridge& owner, std::string_view label) : bridge(owner), name(label) {}

  AndroidValue Call(std::string_view method, const AndroidArgs& args) override {
    bridge.Record(name, method, args);
    return bridge.answer;
  }

  // Not owned, so the bridge must outlive its objects.
  RecordingBridge& bridge;
  std::string name;
};

RecordingBridge& RecordingBridge::InstallNew() {
  const auto bridge = std::make_shared<RecordingBridge>();
  Install(bridge);
  // The local pointer ends here; the reference holds only while another owner keeps the bridge.
  return *bridge;
}

std::vector<std::string> RecordingBridge::TakeCalls() { return std::exchange(calls_, {}); }

void RecordingBridge::CallBack(std::string_view method, const AndroidArgs& args) const {
  // Needs a callback handed over before. The copy keeps it alive if the call itself replaces
  // last_callback.
  AndroidRef(last_callback)->Call(method, args);
}

AndroidRef RecordingBridge::New(std::string_view class_name) {
  return std::make_shared<Native>(*this, class_name);
}

AndroidValue RecordingBridge::CallStatic(std::string_view class_name, std::string_view method,
                                         const AndroidArgs& args) {
  Record(class_name, method, args);
  return New(class_name);
}

AndroidValue RecordingBridge::GetStatic(std::string_view, std::string_view field) {
  // Named after the field, not the class: calling "run" on field "activity" records
  // "activity.run()".
  return New(field);
}

void RecordingBridge::SetStatic(std::string_view class_name, std::string_view field,
                                const AndroidValue& value) {
  calls_.push_back(fmt::format("{}.{} = {}", class_name, field, Describe(value)));
}

void RecordingBridge::Record(std::string_view target, std::string_view method,
                             const AndroidArgs& args) {
  std::vector<std::string> described;
  for (const AndroidValue& arg : args) described.push_back(Describe(arg));
  calls_.push_back(fmt::format("{}.{}({})", target, method, fmt::join(described, ", ")));
}

std::string RecordingBridge::Describe(const AndroidValue& value) {
  const auto describe = [this]<class T>(const T& held) -> std::string {
    if constexpr (std::is_same_v<T, AndroidRef>) {
      const auto* proxy = dynamic_cast<const AndroidProxy*>(held.get());
      if (proxy) last_callback = held;
      // An object that is no proxy must be one that this bridge made.
      return "<" + (proxy ? proxy->InterfaceName() : static_cast<Native&>(*held).name) + ">";
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      // Bars keep a list apart from the arguments: "a", "b" gives "[a|b]".
      return fmt::format("[{}]", fmt::join(held, "|"));
    } else if constexpr (std::is_same_v<T, std::monostate>) {
      return "null";
    } else {
      return fmt::to_string(held);
    }
  };
  return std::visit(describe, value);
}

}  // namespace kivo
