/*
 * Joins the panel classes to code that knows them only through abstract interfaces. PlugInPanels
 * registers the panel types, hands over a factory for the GUI module and plugs in two adapters,
 * one for the interaction code and one for the behaviours. The adapters hold no state of their
 * own: they pass a call on to the GUI, the HUD or a static function as it comes in.
 */
#include "app/panels.h"

#include "behaviours/behaviour_ui.h"
#include "engine/draw/camera.h"
#include "host/modules/mono_handle.h"
#include "interaction/manager/interaction_ui.h"
#include "ui/hints/ui_cathedral_tips.h"
#include "ui/hints/ui_puzzle_select.h"
#include "ui/hints/ui_reward_tips.h"
#include "ui/hud/role_drawer.h"
#include "ui/hud/ui_kivo_interact.h"
#include "ui/minigames/ui_car_puzzle.h"
#include "ui/minigames/ui_line.h"
#include "ui/minigames/ui_ring_maker.h"
#include "ui/minigames/ui_star_puzzle.h"
#include "ui/minigames/ui_tube.h"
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

  GUIModule::AddPanel<UIKivoInteract>();
  GUIModule::AddPanel<UIPuzzleSelect>();
  GUIModule::AddPanel<UIRewardTips>();
  GUIModule::AddPanel<UICathedralTips>();

  GUIModule::AddPanel<UICarPuzzle>();
  GUIModule::AddPanel<UILine>();
  GUIModule::AddPanel<UIStarPuzzle>();
  GUIModule::AddPanel<UITube>();
  GUIModule::AddPanel<UIRingMaker>();
}

class InteractionPanels final : public IInteractionUi {
 public:
  void MoveUiCamera(Vec3 position) override { Gui().UICamera().GetNode().SetPosition(position); }
  // Reads x alone, which stands for the whole scale as long as the canvas is scaled evenly.
  float CanvasScale() const override { return Gui().CanvasTransform().LocalScale().x; }
  void FakeLoad(Action finishHandle) override { UILoading::FakeLoad(std::move(finishHandle)); }
};

class BehaviourPanels final : public IBehaviourUi {
 public:
  bool IsDrawerReady() const override {
    // A HUD that does not exist yet gives null here and counts as a drawer that is not ready.
    const auto* hud = Gui().GetExistedPanel<UIKivoInteract>();
    return hud && hud->Drawer().IsReady();
  }
  std::optional<Vec3> PointOnDrawer(Vec2 screenPos) const override {
    return Hud().Drawer().PointOnDrawer(screenPos);
  }
  void AddRoleAtPos(IKivoUnit& role, Vec3 worldPos) override {
    Hud().Drawer().Strip().AddRoleAtPos(role, worldPos);
  }
  void AddRoleAtPosImmediately(IKivoUnit& role, Vec3 worldPos) override {
    Hud().Drawer().Strip().AddRoleAtPosImmediately(role, worldPos);
  }
  void PlayFlowEff(Vec2 pos, Action finish) override { Hud().PlayFlowEff(pos, std::move(finish)); }
  int UILayer() const override { return KivoRoleItem::UILayer(); }
  void ShowPictureHint(int index, Action closeHandle) override {
    // The close handler moves into the panel's data along with the index, so the caller's copy is
    // used up.
    Gui().ShowPanel(UIPanelID::CathedralTips, DTips{index, std::move(closeHandle)});
  }
  void ShowTubePuzzle() override { Gui().ShowPanel(UIPanelID::Tube); }
};

}  // namespace

void PlugInPanels() {
  AddPanels();
  // Builds nothing yet: the module is made when the factory is called, and the unique_ptr gives it
  // to the caller.
  MonoHandle::SetGuiFactory([] { return std::make_unique<GUIModule>(); });
  IInteractionUi::Plug(std::make_unique<InteractionPanels>());
  IBehaviourUi::Plug(std::make_unique<BehaviourPanels>());
}

}  // namespace kivo
