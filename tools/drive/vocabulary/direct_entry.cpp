#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/resources/scene_loader.h"
#include "host/game_core.h"
#include "host/tables/rows.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

// The one step that does not act by finger. It goes when the map can be reached.
void Enter(Words& words, Stage& stage) {
  if (!GameCore::IsBooted()) {
    LoadScene("Main");
    while (!GameCore::IsBooted()) stage.Step();
    Gui().ClosePanel(UIPanelID::Init, EUIpanelCloseType::Dispose);
  }
  Interaction().Init();
  Interaction().ChangeToScene(LocationNamed(words.Take("the location")).id);
  stage.Step();
}

}  // namespace

void AddDirectEntry(Vocabulary& vocabulary) { vocabulary.steps.insert({"enter", Enter}); }

}  // namespace kivo
