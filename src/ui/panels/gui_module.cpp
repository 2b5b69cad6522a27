/*
 * Builds panels from their templates and decides which are on screen and in what order. panelDict
 * holds every loaded panel, while panelStack holds only the ids of those shown, so a panel can be
 * loaded and yet off the stack. ShowPanel loads a panel, clears away higher layers, and then
 * pushes it or lifts it to the top. ClosePanel takes it off the stack and, if asked, destroys it.
 * Both call into panel code, which may itself open or close panels.
 */
#include "ui/panels/gui_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/sorting.h"
#include "engine/resources/template.h"
#include "host/events/event_dispatcher.h"
#include "host/game_config.h"
#include "host/game_core.h"

namespace kivo {
namespace {

auto& PanelInfoAttributes() {
  return Immortal<std::map<UIPanelID, GUIModule::UIPanelInfoAttribute>>();
}

// With the anchors in opposite corners and no size delta, the rectangle follows its parent's size.
void StretchOverParent(Node& node) {
  RectTransform& rect = RectOf(node);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  node.SetLocalScale({1, 1});
  node.SetLocalRotation(0);
}

// Pop-ups lie on one another. Each is drawn, and hit, as one thing at its layer's place, so that
// their order among their siblings decides, and not the orders that their own parts take. (The
// HUD stays open to the characters that are carried between its parts.)
void DrawAsOne(Node& root, SortKey layerKey) {
  auto* group = root.Get<SortingGroup>();
  if (!group) group = &root.Add<SortingGroup>();
  group->SetSortingLayer(layerKey.layer);
  group->SetSortingOrder(layerKey.order);
}

// A safe area that begins at pixel 120 of 2400 gives 0.05.
float NotchShare() { return Screen::SafeArea().min.x / Screen::Size().x; }

}  // namespace

void GUIModule::SetPanelType(UIPanelID id, PanelType type) { PanelInfoAttributes()[id] = {type}; }

GUIModule::PanelType GUIModule::GetPanelTypeByID(UIPanelID winID) {
  // An id that was never registered gets an empty entry here, and so answers null.
  return PanelInfoAttributes()[winID].panelType;
}

GUIModule::GUIModule() : canvasTransform_(Node::FindWithTag(GameConfig::UICANVAS_TAG)) {
  if (Node* camera = Node::FindWithTag(GameConfig::UICAMERA_TAG)) uiCamera_ = camera->Get<Camera>();
  if (!canvasTransform_) return;

  const Vec2 screen = Screen::Size();
  const Vec2 standard = GameConfig::StandardScreenResolution;
  const bool wide = screen.x / screen.y > GameConfig::STANDARD_SCREEN_RATE;
  // A screen wider than standard keeps the standard height: 2400 x 1080 gives a canvas of 2400 x
  // 1080. Otherwise the width is kept: 1600 x 1200 gives 1920 x 1440.
  canvasTransform_->At<Canvas>().SetMatchWidthOrHeight(wide ? 1 : 0);
  curAdaptedScreenSize_ = wide ? Vec2(standard.y * screen.x / screen.y, standard.y)
                               : Vec2(standard.x, standard.x * screen.y / screen.x);
  Log::Info(fmt::format("canvas {} x {}", curAdaptedScreenSize_.x, curAdaptedScreenSize_.y));
}

void GUIModule::StartStep() {
  Events().addEventListener(EGameEvent::CHANGE_SCREEN_ORIENTATION,
                            Bind(this, &GUIModule::ChangeScreenOrientationHandle));
  started_ = true;
}

UIBase* GUIModule::LoadPanel(UIPanelID panelID) {
  if (UIBase* loaded = GetExistedPanel(panelID)) return loaded;
  const PanelInfo& info = InfoOf(panelID);
  const PanelType type = GetPanelTypeByID(panelID);
  if (info.path.empty() || !type) return nullptr;

  Node& layerRoot = LayerRoot(info.prior.PriorType);
  Node& root = Instantiate(info.path, &layerRoot);
  StretchOverParent(root);
  if (info.prior.PriorType == UIPanelPriorType::PopUp) DrawAsOne(root, Canvas::KeyOf(layerRoot));
  UIBase& panel = type(root);
  panel.OnInit();
  // Recorded only after OnInit returns, so GetExistedPanel does not find the panel while OnInit
  // runs.
  panelDict[panelID] = panel;
  return &panel;
}

UIBase* GUIModule::ShowPanel(UIPanelID panelID, const PanelArgs& args) {
  if (panelID == CurShowPanelID()) return GetExistedPanel(panelID);
  if (panelID == CurStackBotID()) {
    DisposeAllAbove(panelID);
    return nullptr;
  }
  // Loaded before anything is closed, so that a panel that cannot be loaded leaves the stack as it
  // was.
  UIBase* const panel = LoadPanel(panelID);
  if (!panel) return nullptr;

  const UIPanelPriorType layer = GetPanelPriorByID(panelID);
  if (layer == UIPanelPriorType::HideAll) ClosePanel(CurStackBotID(), EUIpanelCloseType::Dispose);
  // Showing a Normal panel closes the pop-ups on top but leaves other Normal panels. An empty
  // stack ends the loop, because Invalid is listed as HideAll, the lowest layer in the table.
  while (GetPanelPriorByID(CurShowPanelID()) > layer) {
    ClosePanel(CurShowPanelID(), EUIpanelCloseType::Dispose);
  }

  // A panel already on the stack is only moved: it gets OnReappear instead of OnShow, and `args`
  // goes unused.
  if (std::erase(panelStack, panelID) > 0) {
    StackOnTop(*panel);
    panel->OnReappear();
  } else {
    Push(*panel, args);
  }
  return panel;
}

void GUIModule::Push(UIBase& panel, const PanelArgs& args) {
  Log::Info(fmt::format("show panel {}", InfoOf(panel.WindowID()).name));
  if (UIBase* covered = GetExistedPanel(CurShowPanelID())) covered->OnHide();
  panel.OnShow(args);
  StackOnTop(panel);
}

// Drawn over the others of its layer as it goes over them on the stack, so that a panel opened by
// its show, pushed before it, lies below it, and one opened as it reappears lies above it.
void GUIModule::StackOnTop(UIBase& panel) {
  panelStack.push_back(panel.WindowID());
  Node& root = panel.GetNode();
  root.SetSiblingIndex(root.Parent()->ChildCount() - 1);
}

// The panel that this uncovers is not told, since OnReappear comes only from ShowPanel.
void GUIModule::ClosePanel(UIPanelID panelID, EUIpanelCloseType closeType) {
  Log::Info(fmt::format("close panel {}", InfoOf(panelID).name));
  UIBase* const panel = GetExistedPanel(panelID);
  if (!panel) return;

  if (panelID == CurStackBotID()) DisposeAllAbove(panelID);
  // Erased before OnClose runs, so that a nested close of the same panel does not call OnClose
  // again.
  if (std::erase(panelStack, panelID) > 0) panel->OnClose();
  // A panel that is loaded but not on the stack can be disposed too; it then gets OnDispose
  // without OnClose.
  if (closeType == EUIpanelCloseType::Dispose && panelDict.Remove(panelID)) {
    panel->OnDispose();
    panel->Retire();
    panel->GetNode().Destroy();
  }
}

void GUIModule::DisposeAllAbove(UIPanelID panelID) {
  // Checked anew each turn, since a closing panel's code may change the stack. Without the first
  // test, an id that is not on the stack would empty it.
  while (IsOnStack(panelID) && CurShowPanelID() != panelID) {
    ClosePanel(CurShowPanelID(), EUIpanelCloseType::Dispose);
  }
}

bool GUIModule::IsOnStack(UIPanelID panelID) const {
  return std::ranges::count(panelStack, panelID) > 0;
}

UIPanelID GUIModule::CurShowPanelID() const {
  return panelStack.empty() ? UIPanelID::Invalid : panelStack.back();
}

UIPanelID GUIModule::CurStackBotID() const {
  return panelStack.empty() ? UIPanelID::Invalid : panelStack.front();
}

RectTransform& GUIModule::CanvasRectTransform() const { return RectOf(CanvasTransform()); }

// Any layer other than HideAll and Normal leads to the pop-up node.
Node& GUIModule::LayerRoot(UIPanelPriorType layer) const {
  return CanvasTransform().At(layer == UIPanelPriorType::HideAll  ? GameConfig::HIDEALL_CANVAS_NAME
                              : layer == UIPanelPriorType::Normal ? GameConfig::NORMAL_CANVAS_NAME
                                                                  : GameConfig::POPUP_CANVAS_NAME);
}

// A canvas 2400 units wide on a screen of 1200 pixels gives 2.
float GUIModule::AdaptedSizeRate() const { return curAdaptedScreenSize_.x / Screen::Size().x; }

Rect GUIModule::LandScapeLeftRect() { return {{NotchShare(), 0}, {1, 1}}; }

Rect GUIModule::LandScapeRightRect() { return {{0, 0}, {1 - NotchShare(), 1}}; }

// Other orientations leave the viewport as it is.
void GUIModule::ChangeScreenOrientationHandle(const CEvent& e) {
  const auto orientation = e.data<ScreenOrientation>();
  if (orientation == ScreenOrientation::LandscapeLeft) UICamera().SetViewport(LandScapeLeftRect());
  if (orientation == ScreenOrientation::LandscapeRight)
    UICamera().SetViewport(LandScapeRightRect());
  const Rect viewport = UICamera().Viewport();
  Log::Info(fmt::format("UI viewport from x {} to {}", viewport.min.x, viewport.max.x));
}

GUIModule& Gui() {
  // The cast is unchecked, so the core's GUI module must be a GUIModule.
  return static_cast<GUIModule&>(
      *Handle<IGUIModule>(GameCore::Instance().MonoHandle().GuiModule()));
}

}  // namespace kivo
