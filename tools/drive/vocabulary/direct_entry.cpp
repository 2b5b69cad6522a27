#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/resources/scene_loader.h"
#include "host/events/event_dispatcher.h"
#include "host/game_core.h"
#include "host/tables/rows.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/hud/d_kivo_interact.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

// The locations of tests/content have ids from here up.
constexpr int kFirstTestLocation = 900;

// The one step that does not act by finger: a way into test locations, to which nothing leads.
void Enter(Words& words, Stage& stage) {
  if (!GameCore::IsBooted()) {
    LoadScene("Main");
    while (!GameCore::IsBooted()) stage.Step();
  }
  const int sceneId = LocationNamed(words.Take("the location")).id;
  if (sceneId < kFirstTestLocation) {
    throw ScriptError("the game's own locations are entered by finger: include enter.steps");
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
