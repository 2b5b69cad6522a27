/*
 * Gives each test its own data folder and brings the game up in stages, Launch within BootToTitle
 * within Boot. Options and saves have to be in place before the first of these, which builds the
 * application.
 */
#include "support/booted_game.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "host/ads/kivo_ads.h"
#include "host/game_core.h"
#include "host/native/platform_names.h"
#include "support/folders.h"
#include "ui/panels/gui_module.h"

namespace kivo {

HeadlessGame::HeadlessGame() {
  std::string folder = std::filesystem::temp_directory_path() / "kivo-test-XXXXXX";
  // mkdtemp writes the chosen name over the six X's in place, so the string names the real folder
  // afterwards.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  options = {.dataDir = folder, .contentDir = BuildFolder() / "test-content", .headless = true};
}

HeadlessGame::~HeadlessGame() { std::filesystem::remove_all(options.dataDir); }

void HeadlessGame::Launch() {
  // A second call keeps the running application, so a test may call Launch itself and Boot later.
  if (!application) application = std::make_unique<Application>(options);
}

void HeadlessGame::Boot() {
  BootToTitle();
  Gui().ClosePanel(UIPanelID::Init, EUIpanelCloseType::Dispose);
  application->Step();
}

void HeadlessGame::BootToTitle() {
  Launch();
  KivoAds::Instance().Init(/*traceable=*/false, Platform::Huawei);
  LoadScene("Main");
  application->Step();
  if (!GameCore::IsBooted()) throw std::runtime_error("the main scene did not boot");
}

void HeadlessGame::WriteSave(std::string_view name, std::string_view text) const {
  std::ofstream(options.dataDir / name) << text;
}

std::string HeadlessGame::ReadSave(std::string_view name) const {
  return ReadFile(options.dataDir / name).value_or("");
}

}  // namespace kivo
