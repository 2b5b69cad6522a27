#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kivo {

class AndroidObject;
using AndroidRef = std::shared_ptr<AndroidObject>;

// What can cross the bridge; the first alternative is "nothing".
using AndroidValue = std::variant<std::monostate, bool, int, float, std::string,
                                  std::vector<std::string>, AndroidRef>;
using AndroidArgs = std::vector<AndroidValue>;

// An object whose methods are called by name, on either side of the bridge.
class AndroidObject {
 public:
  virtual ~AndroidObject() = default;

  virtual AndroidValue Call(std::string_view method, const AndroidArgs& args) = 0;
};

// Implements a plug-in's callback interface with functions of the game.
class AndroidProxy : public AndroidObject {
 public:
  using Methods = std::map<std::string, std::function<void(const AndroidArgs&)>, std::less<>>;

  AndroidProxy(std::string interface_name, Methods methods);

  // Runs the named callback; throws when the interface has no such method.
  AndroidValue Call(std::string_view method, const AndroidArgs& args) override;

  const std::string& InterfaceName() const { return interface_name_; }

 private:
  std::string interface_name_;
  Methods methods_;
};

// The way to the native plug-ins (adverts, privacy dialog, alerts) and to the store. Callbacks
// arrive on the main thread, possibly inside the call that caused them.
class AndroidBridge {
 public:
  // The class whose static field "currentActivity" is the activity that shows the game.
  static constexpr std::string_view kPlayerClass = "com.kivolabs.player.KivoPlayer";

  virtual ~AndroidBridge() = default;

  // The installed bridge; throws when there is none.
  static AndroidBridge& Instance();
  static void Install(std::shared_ptr<AndroidBridge> bridge);

  // Whether native alerts can be shown.
  virtual bool IsAndroid() const = 0;
  // An object of the class, made by its default constructor.
  virtual AndroidRef New(std::string_view class_name) = 0;
  virtual AndroidValue CallStatic(std::string_view class_name, std::string_view method,
                                  const AndroidArgs& args) = 0;
  virtual AndroidValue GetStatic(std::string_view class_name, std::string_view field) = 0;
  virtual void SetStatic(std::string_view class_name, std::string_view field,
                         const AndroidValue& value) = 0;

  AndroidRef CurrentActivity();
  // The result of the class's static "getInstance".
  AndroidRef InstanceOf(std::string_view class_name);
};

}  // namespace kivo
