#include "app/panels.h"

#include "engine/draw/camera.h"
#include "host/modules/mono_handle.h"
#include "interaction/manager/interaction_ui.h"
#include "ui/hints/ui_cathedral_tips.h"
#include "ui/minigames/ui_car_puzzle.h"
#include "ui/minigames/ui_line.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_bigmap.h"
#include "ui/screens/ui_init.h"
#include "ui/screens/ui_loading.h"
#include "ui/screens/ui_start_anim.h"

namespace kivo {
namespace {

void AddPanels() {
  GUIModule::AddPanel<UIInit>();
  GUIModule::AddPanel<UIStartAnim>();
  GUIModule::AddPanel<UILoading>();
  GUIModule::AddPanel<UIBigmap>();

  GUIModule::AddPanel<UICathedralTips>();

  GUIModule::AddPanel<UICarPuzzle>();
  GUIModule::AddPanel<UILine>();
}

class InteractionPanels final : public IInteractionUi {
 public:
  void MoveUiCamera(Vec3 position) override { Gui().UICamera().GetNode().SetPosition(position); }
  float CanvasScale() const override { return Gui().CanvasTransform().LocalScale().x; }
  void FakeLoad(Action finishHandle) override { UILoading::FakeLoad(std::move(finishHandle)); }
};

}  // namespace

void PlugInPanels() {
  AddPanels();
  MonoHandle::SetGuiFactory([] { return std::make_unique<GUIModule>(); });
  IInteractionUi::Plug(std::make_unique<InteractionPanels>());
}

}  // namespace kivo
