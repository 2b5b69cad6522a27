/*
 * Connects the engine's callbacks to the game: Awake publishes the instance, Start creates and
 * boots the MonoHandle, and Update and OnGui pass their steps on to it. It also chooses the
 * language row, opens store pages through an Android intent and reports a long absence on the
 * event bus. Instance() may be used only after Awake, and MonoHandle() only once Start has created
 * its object.
 */
#include "host/game_core.h"

#include <stdexcept>

#include "engine/bridge/android_bridge.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/data_manager.h"
#include "host/util/text.h"

namespace kivo {
namespace {

constexpr double kLongAbsenceSeconds = 2;

Handle<GameCore> instance;

}  // namespace

GameCore& GameCore::Instance() { return *instance; }

// Tests the handle first, so it can be asked even before Awake.
bool GameCore::IsBooted() { return instance && instance->booted_; }

// Inside the class the plain name means this method, so the type needs its namespace.
MonoHandle& GameCore::MonoHandle() const { return *Handle<kivo::MonoHandle>(monoHandle_.get()); }

int GameCore::LanguageID() {
  const std::string language = LowerCase(Device::Current().systemLanguage);
  // The text is in lower case by now, so "Chinese" and "ChineseSimplified" both match. Any other
  // language, or an empty text, gives English.
  return language.find("chinese") != std::string::npos ? kChinese : kEnglish;
}

const localizationItem& GameCore::LanguageInfoCfg() {
  // Once a row is found, later calls reuse it without asking for the system language again.
  if (!languageInfoCfg_) {
    languageInfoCfg_ = DataManager::Instance().GetLocalizationItemByID(LanguageID());
  }
  if (!languageInfoCfg_) {
    throw std::runtime_error("the table localization has no row " + std::to_string(LanguageID()));
  }
  return *languageInfoCfg_;
}

// Gives a pointer to a member, with which a caller reads the text of a row as row.*key.
std::string localizationTextItem::*GameCore::F_languageKey() {
  return LanguageColumn<localizationTextItem>(LanguageInfoCfg().languageKey);
}

void GameCore::OpenURL(const std::string& appID) {
  Log::Error(appID);
  OpenHuaweiMarket(appID);
}

void GameCore::OpenHuaweiMarket(const std::string& appID) {
  RateToOther(appID, "com.huawei.appmarket");
}

void GameCore::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  constexpr std::string_view kIntent = "android.content.Intent";
  AndroidBridge& bridge = AndroidBridge::Instance();
  const AndroidRef intent = bridge.New(kIntent);
  intent->Call("setAction", {bridge.GetStatic(kIntent, "ACTION_VIEW")});
  const std::string link = std::string(kStoreLinkPrefix) + appPkg;
  intent->Call("setData", {bridge.CallStatic("android.net.Uri", "parse", {link})});
  // Limits the intent to the market's own app, so other apps that handle such links are not
  // offered.
  intent->Call("setPackage", {marketPkg});
  bridge.CurrentActivity()->Call("startActivity", {intent});
}

void GameCore::Awake() { instance = this; }

void GameCore::Start() {
  // Stored before StartStep runs, so MonoHandle() already works during the boot.
  monoHandle_ = std::make_unique<kivo::MonoHandle>();
  try {
    monoHandle_->StartStep();
  } catch (const std::exception& error) {
    // Unlike a fault in play, a failed boot leaves nothing to go on with.
    Device::Current().fatalError = error.what();
    // Leaves booted_ false, so IsBooted() tells a failed boot from a finished one.
    return;
  }
  booted_ = true;
  Log::SetEnabled(false);
}

void GameCore::Update() { monoHandle_->FrameStep(); }

void GameCore::OnGui() { monoHandle_->GuiStep(); }

// Focus lost at 10 s and regained at 13 s makes 3 s, more than the limit of 2, so the event goes
// out; regained at 11.5 s, it does not.
void GameCore::OnFocus(bool focused) {
  if (!focused) {
    ifPause_ = true;
    loseFocusTimer_ = Time::RealTime();
  } else if (ifPause_ && Time::RealTime() - loseFocusTimer_ > kLongAbsenceSeconds) {
    Events().dispatch(EGameEvent::NO_OPERATION_COUNTDOWN);
    ifPause_ = false;
  }
}

// Throws if the language has no row, as LanguageInfoCfg does.
const std::string& LanguageKey() { return GameCore::Instance().LanguageInfoCfg().languageKey; }

}  // namespace kivo
