#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/resources/scene_loader.h"
#include "host/events/event_dispatcher.h"
#include "host/game_core.h"
#include "host/tables/rows.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/hud/d_kivo_interact.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_bigmap.h"

namespace kivo {
namespace {

// The one step that does not act by finger: a way into locations to which no building leads.
void Enter(Words& words, Stage& stage) {
  if (!GameCore::IsBooted()) {
    LoadScene("Main");
    while (!GameCore::IsBooted()) stage.Step();
  }
  const int sceneId = LocationNamed(words.Take("the location")).id;
  for (const auto& [building, leadsTo] : BuildingItem::BuildingDict) {
    if (leadsTo == sceneId) throw ScriptError("a building leads there: include enter.steps");
  }
  if (Gui().IsOnStack(UIPanelID::KivoInteract)) {
    Interaction().ChangeToScene(sceneId);
  } else {
    Gui().ShowPanel(UIPanelID::Bigmap);
    Events().dispatch(HVGameEvent::RESUME_KIVOSCENE);
    Gui().ShowPanel(UIPanelID::KivoInteract, DKivoInteract{sceneId});
    Events().dispatch(HVGameEvent::HIDE_BIGMAP);
  }
  stage.Step();
}

}  // namespace

void AddDirectEntry(Vocabulary& vocabulary) { vocabulary.steps.insert({"enter", Enter}); }

}  // namespace kivo
