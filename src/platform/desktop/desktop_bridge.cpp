/*
 * Answers the game's Android calls on a desktop by matching class and member names to small local
 * objects. A store visit passes through several of them: parse hands the link back as a string,
 * setData on the intent keeps its package id, and startActivity opens that id on the configured
 * store page. A name that is not matched throws a logic_error, so an unsupported call shows up at
 * once.
 */
#include "platform/desktop/desktop_bridge.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/device.h"
#include "platform/desktop/plugins.h"
#include "platform/desktop/privacy_texts.h"

namespace kivo {
namespace {

constexpr std::string_view kIntentClass = "android.content.Intent";

// Being noreturn, it can end a function that must return a value.
[[noreturn]] void ThrowUnknown(std::string_view class_name, std::string_view member) {
  throw std::logic_error(fmt::format("the desktop has no {} of {}", member, class_name));
}

// A package id may come from the network; like this it cannot lead away from the store's page.
std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  // Unsigned, so that bytes from 0x80 up stay positive for isalnum and the hex format; those bytes
  // are always escaped. "a&b" becomes "a%26b".
  for (const unsigned char c : text) {
    const bool plain = c < 0x80 && (std::isalnum(c) || c == '.' || c == '_' || c == '-');
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

// The only intent that the game makes views a store link.
struct StoreIntent final : AndroidObject {
  AndroidValue Call(std::string_view method, const AndroidArgs& args) override {
    if (method == "setData") {
      const auto& link = std::get<std::string>(args.at(0));
      // Keeps what follows the first '=': "details?id=abc" gives "abc". Without a '=' find answers
      // npos, npos + 1 wraps to 0, and the whole link is kept.
      package_id = link.substr(link.find('=') + 1);
    } else if (method != "setAction" && method != "setPackage") {
      ThrowUnknown(kIntentClass, method);
    }
    return {};
  }

  std::string package_id;
};

AndroidRef MakeActivity(std::string store_page) {
  const auto start_activity = [store_page](const AndroidArgs& args) {
    // Comes before the check for a page, so another kind of object throws bad_cast even where no
    // page is set.
    const auto& intent = dynamic_cast<StoreIntent&>(*std::get<AndroidRef>(args.at(0)));
    if (store_page.empty()) return;
    Device::Current().openUrl(store_page + PercentEncoded(intent.package_id));
  };
  return std::make_shared<AndroidProxy>("the activity",
                                        AndroidProxy::Methods{{"startActivity", start_activity}});
}

class DesktopBridge final : public AndroidBridge {
 public:
  explicit DesktopBridge(DesktopBridgeOptions options) : options_(std::move(options)) {}

  // The game is told that it runs on Android exactly when the option for alerts is set.
  bool IsAndroid() const override { return options_.shows_alerts; }

  AndroidRef New(std::string_view class_name) override {
    if (class_name == "com.kivolabs.nuvex.ads.AdsManager") return MakeAdsPlugin();
    if (class_name == kIntentClass) return std::make_shared<StoreIntent>();
    ThrowUnknown(class_name, "constructor");
  }

  AndroidValue CallStatic(std::string_view class_name, std::string_view method,
                          const AndroidArgs& args) override {
    // The link itself serves as the parsed Uri, which is why setData can read a string.
    if (class_name == "android.net.Uri" && method == "parse") return args.at(0);
    if (class_name == options_.alert_plugin && method == "getInstance") return MakeAlertPlugin();
    if (class_name == "com.kivolabs.android.privacy.PrivacyManager" && method == "getInstance") {
      return MakePrivacyPlugin(options_.chinese ? kChinesePrivacyTexts : kEnglishPrivacyTexts);
    }
    ThrowUnknown(class_name, method);
  }

  AndroidValue GetStatic(std::string_view class_name, std::string_view field) override {
    if (class_name == kPlayerClass && field == "currentActivity") {
      // Each read makes a new activity with its own copy of the store page.
      return MakeActivity(options_.store_page);
    }
    if (class_name == kIntentClass && field == "ACTION_VIEW") {
      return std::string("android.intent.action.VIEW");
    }
    ThrowUnknown(class_name, field);
  }

  void SetStatic(std::string_view class_name, std::string_view field,
                 const AndroidValue&) override {
    // Only this field may be set, and its value is dropped.
    if (class_name != options_.alert_plugin || field != "mainActivity") {
      ThrowUnknown(class_name, field);
    }
  }

 private:
  DesktopBridgeOptions options_;
};

}  // namespace

std::shared_ptr<AndroidBridge> MakeDesktopBridge(DesktopBridgeOptions options) {
  return std::make_shared<DesktopBridge>(std::move(options));
}

}  // namespace kivo
