#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/actor.h"
#include "host/modules/mono_handle.h"

namespace kivo {

struct localizationItem;
struct localizationTextItem;

// The root object of the main scene: it boots the game and hands every frame to the module host.
class GameCore final : public Actor {
 public:
  static constexpr int kChinese = 1001;
  static constexpr int kEnglish = 1002;

  // Throws when the main scene is not there.
  static GameCore& Instance();
  // Whether the main scene is there and its modules have started.
  static bool IsBooted();

  // Throws before the scene has started.
  kivo::MonoHandle& MonoHandle() const;

  // kChinese on a device set to any kind of Chinese, else kEnglish.
  static int LanguageID();
  // The localization row of that language; throws when the table lacks it.
  const localizationItem& LanguageInfoCfg();
  // That language's column of the texts, as in row.*F_languageKey(); null when there is none.
  std::string localizationTextItem::*F_languageKey();

  // Opens an app's page in the store. Despite the name, it takes a package id.
  static void OpenURL(const std::string& appID);
  static void OpenHuaweiMarket(const std::string& appID);
  // Asks the store application `marketPkg` to show the app `appPkg`.
  static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGui() override;
  void OnFocus(bool focused) override;

 private:
  std::unique_ptr<kivo::MonoHandle> monoHandle_;
  bool booted_ = false;
  const localizationItem* languageInfoCfg_ = nullptr;
  bool ifPause_ = false;
  double loseFocusTimer_ = 0;
};

// "cn" or "en": names the current language's table columns, sprites and nodes.
const std::string& LanguageKey();

// What a store link starts with; the package id follows.
inline constexpr std::string_view kStoreLinkPrefix = "market://details?id=";

}  // namespace kivo
