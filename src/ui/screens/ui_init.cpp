/*
 * Runs the title screen and the way from it into the game. Showing the panel starts a routine that
 * waits for the tables, drops the title into place with music, and only then brings up the start
 * button. That button leads through adRoutine to LeaveForTown, which picks the intro or the map.
 * Pictures and the privacy button depend on the language key.
 */
#include "ui/screens/ui_init.h"

#include <map>

#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/image.h"
#include "engine/core/device.h"
#include "host/audio/audio_module.h"
#include "host/game_core.h"
#include "host/modules/assetbundle_module.h"
#include "host/native/privacy_manager.h"
#include "host/progress/player_manager.h"
#include "host/settings.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_loading.h"
#include "ui/screens/ui_start_anim.h"

namespace kivo {
namespace {

using PathByLanguage = std::map<std::string, std::string_view>;

// Both dictionaries are read with at(), so a language key needs an entry in each; one that is
// missing throws.
const PathByLanguage RateTipDict = {{"en", "images/ui/uiinit/Rate_4"},
                                    {"cn", "images/ui/uiinit/Rate_3"}};
const PathByLanguage TitleSpDict = {{"en", "images/ui/uiinit/Kai_wu_6"},
                                    {"cn", "images/ui/uiinit/Kai_wu_7"}};

constexpr std::string_view kStartButton = "btns/btn_start";

bool TablesLoaded() {
  return GameCore::Instance().MonoHandle().AssetbundleModule().ifAssetBundleLoaded;
}

void ShowMap() { Gui().ShowPanel(UIPanelID::Bigmap); }

}  // namespace

void UIInit::OnInit() {
  // The privacy button has one node per language: with the key "en" this is "btns/btn_privacy_en".
  // Only the node for the current language is turned on and given a handler.
  const std::string privacyButton = "btns/btn_privacy_" + LanguageKey();
  // Stays hidden until WinLogicRoutine has finished the title's fall.
  At(kStartButton).SetActive(false);
  At<ParticleSystem>("flower").Stop();
  At(privacyButton).SetActive(true);
  OnClick(privacyButton, Bind(this, &UIInit::BtnPrivacyHandle));
  OnClick(kStartButton, Bind(this, &UIInit::BtnStartHandle));
  OnClick("btns/btnmoreapp", Bind(this, &UIInit::BtnMoreAppHandle));
  ShowSprite(At<Image>("btns/btnmoreapp/tip/tip"), RateTipDict.at(LanguageKey()));
}

void UIInit::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  Run(WinLogicRoutine());
}

Routine UIInit::WinLogicRoutine() {
  ShowSprite(At<Image>("title"), TitleSpDict.at(LanguageKey()));
  // The title's picture is set before this wait, while the petals, the fall and the music come
  // after it.
  co_await WaitUntil(TablesLoaded);

  At<ParticleSystem>("flower").Play();
  const Tween drop = TweenLocalY(this, At("title"), TITLE_TARGET_POS_Y, TITLE_ANIM_DURATION)
                         .SetEase(Ease::OutBounce);
  Audio().PlayBgm(kTitleMusic, kMusicVolume);
  while (drop.IsRunning()) co_await NextFrame();

  // Reached once the tables are loaded and the 3 seconds of the fall have passed.
  At(kStartButton).SetActive(true);
}

void UIInit::BtnStartHandle() {
  if (TablesLoaded()) adRoutine.Start(this, Bind(this, &UIInit::LeaveForTown));
}

void UIInit::LeaveForTown() {
  // On the first start the loading panel is opened by the intro's finish handle, and the map by
  // the loading panel's. Later starts go to the map with no loading panel between.
  if (PlayerManager::Instance().playerData.enterGameTimes == 1) {
    Gui().ShowPanel(UIPanelID::StartAnim, DStartAnim{[] { UILoading::FakeLoad(ShowMap); }});
  } else {
    ShowMap();
  }
}

void UIInit::BtnPrivacyHandle() { PrivacyManager::Instance().ShowPrivacy(); }

void UIInit::BtnMoreAppHandle() {
  const std::string& page = Settings::Current().more_apps_page;
  // With no page set, the button does nothing.
  if (!page.empty()) Device::Current().openUrl(page);
}

}  // namespace kivo
