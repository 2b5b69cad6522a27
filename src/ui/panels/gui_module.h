#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "host/modules/module.h"
#include "ui/panels/ui_base.h"

namespace kivo {

class Camera;
class Canvas;
class CEvent;

// The panel manager. It loads panels and keeps them for reuse, keeps the stack of those on screen
// with the layers never falling from bottom to top, and owns the canvas and its camera.
class GUIModule final : public IGUIModule {
 public:
  // Gives a freshly built template its panel component.
  using PanelType = UIBase& (*)(Node& root);
  // The class of a panel id's panel.
  struct UIPanelInfoAttribute {
    PanelType panelType = nullptr;
  };

  // Names the class of the panel T::kId. The application lists them, in app/panels.cpp.
  template <class T>
  static void AddPanel() {
    SetPanelType(T::kId, [](Node& root) -> UIBase& {
      T* panel = root.Get<T>();
      return panel ? *panel : root.Add<T>();
    });
  }
  // Null for an id without a class.
  static PanelType GetPanelTypeByID(UIPanelID winID);
  static UIPanelPriorType GetPanelPriorByID(UIPanelID winID) {
    return InfoOf(winID).prior.PriorType;
  }

  // Finds the main scene's canvas and fits it to the screen.
  GUIModule();

  void StartStep() override;
  void ShowTitle() override { ShowPanel(UIPanelID::Init); }

  // Brings a panel to the top, disposing those of higher layers; a HideAll panel disposes all
  // others. The top panel is left as it is. For the bottom panel, all above it are disposed and
  // the answer is null, as it is for a panel that cannot be loaded.
  UIBase* ShowPanel(UIPanelID panelID, const PanelArgs& args = {});
  // Closing the bottom panel first disposes all above it. Nothing for a panel that is not loaded.
  void ClosePanel(UIPanelID panelID, EUIpanelCloseType closeType);
  // Top first. Nothing for a panel that is not on the stack.
  void DisposeAllAbove(UIPanelID panelID);
  // The panel, built on the first call; null for an id without a template.
  UIBase* LoadPanel(UIPanelID panelID);

  // The loaded panel, shown or not, or null.
  UIBase* GetExistedPanel(UIPanelID panelId) const { return panelDict.Get(panelId).Get(); }
  template <class T>
  T* GetExistedPanel() const {
    return static_cast<T*>(GetExistedPanel(T::kId));
  }

  // The panels on screen, bottom first.
  const std::vector<UIPanelID>& PanelStack() const { return panelStack; }
  bool IsOnStack(UIPanelID panelID) const;
  // Both are Invalid while the stack is empty.
  UIPanelID CurShowPanelID() const;
  UIPanelID CurStackBotID() const;

  Camera& UICamera() const { return *uiCamera_; }
  Node& CanvasTransform() const { return *canvasTransform_; }
  RectTransform& CanvasRectTransform() const;
  // The node, with its canvas and rectangle, under which the panels of a layer stand.
  Node& LayerRoot(UIPanelPriorType layer) const;

  // The canvas's size: 1920 x 1080, grown along one axis to the screen's shape.
  Vec2 CurAdaptedScreenSize() const { return curAdaptedScreenSize_; }
  // Canvas units to a pixel of the screen.
  float AdaptedSizeRate() const;
  // The viewports that keep clear of a notch on the left or on the right.
  static Rect LandScapeLeftRect();
  static Rect LandScapeRightRect();

 private:
  static void SetPanelType(UIPanelID id, PanelType type);

  void Push(UIBase& panel, const PanelArgs& args);
  void StackOnTop(UIBase& panel);
  void ChangeScreenOrientationHandle(const CEvent& e);

  OrderedMap<UIPanelID, Handle<UIBase>> panelDict;
  std::vector<UIPanelID> panelStack;
  Handle<Node> canvasTransform_;
  Handle<Camera> uiCamera_;
  Vec2 curAdaptedScreenSize_{};
};

// The running game's module.
GUIModule& Gui();

}  // namespace kivo
