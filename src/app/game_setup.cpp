/*
 * Connects the game to the engine: component registration, then the host's settings, desktop
 * bridge and panels.
 */
#include "app/game_setup.h"

#include "app/options.h"
#include "app/panels.h"
#include "app/settings_file.h"
#include "host/game_core.h"
#include "host/host_components.h"
#include "platform/desktop/desktop_bridge.h"
#include "ui/ui_components.h"

namespace kivo {

void RegisterGameComponents() {
  RegisterHostComponents();
  RegisterUiComponents();
}

void SetUpHost(const Options& options) {
  Settings& settings = Settings::Current();
  // Without a settings file the current settings stay as they are.
  if (!options.settingsFile.empty()) settings = ReadSettingsFile(options.settingsFile);
  // Built after the settings are read, since three of its values come from them; the fourth
  // follows the language.
  AndroidBridge::Install(MakeDesktopBridge({.chinese = GameCore::LanguageID() == GameCore::kChinese,
                                            .shows_alerts = settings.NamesStore(),
                                            .alert_plugin = settings.alert_plugin,
                                            .store_page = settings.store_page}));
  PlugInPanels();
}

}  // namespace kivo
