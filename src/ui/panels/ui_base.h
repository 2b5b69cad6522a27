#pragma once

#include <any>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "ui/panels/panel_ids.h"

namespace kivo {

class Image;
class RectTransform;

// What a panel is shown with: its record (DLoading, DTips ...), or nothing.
using PanelArgs = std::any;

// A panel's life, as the panel manager drives it:
//   OnInit (OnShow (OnHide | OnReappear)* OnClose)* OnDispose
class IUIBase {
 public:
  // Its template has been built.
  virtual void OnInit() {}
  // It is pushed onto the stack.
  virtual void OnShow(const PanelArgs& args) = 0;
  // Another panel is pushed over it.
  virtual void OnHide() {}
  // It is lifted from within the stack to the top.
  virtual void OnReappear() {}
  // For the panel's own use.
  virtual void OnReset() {}
  // It is taken off the stack.
  virtual void OnClose() = 0;

 protected:
  ~IUIBase() = default;
};

// The component on the root of every panel. Derive from Panel or PanelWith, below. Listeners and
// tweens that a panel owns end when it is disposed; its routines end as soon as it is closed.
class UIBase : public Component, public IUIBase {
 public:
  virtual UIPanelID WindowID() const = 0;

  // Puts it on the screen.
  void OnShow(const PanelArgs& args) override;
  // Parks it and stops its routines. It stays active, and its listeners go on hearing.
  void OnClose() override;
  // Its node is about to be destroyed.
  virtual void OnDispose();

  RectTransform& RTransform() const;

 protected:
  void PlaceOnScreen();
  void Park();
  // Asks the panel manager to close this panel.
  void Close(EUIpanelCloseType closeType = EUIpanelCloseType::Dispose) const;

  // The node, or its T, at a path below the panel's root. A missing one throws.
  Node& At(std::string_view path) const { return GetNode().At(path); }
  template <class T>
  T& At(std::string_view path = "") const {
    return GetNode().At<T>(path);
  }

  // Makes the node at the path a button, with the click sound.
  void OnClick(std::string_view path, Delegate<void()> handler);
  // Starts a routine that lasts until the panel is closed.
  RoutineHandle Run(Routine routine) { return StartRoutine(this, std::move(routine)); }
  // Plays a state ("show", "hide") of the first animator on or below the root, to its end.
  Routine Animate(std::string trigger);

 private:
  void SetAnimatorsSeen(bool seen) const;
};

// A panel that is shown without a record.
template <UIPanelID kPanel>
class Panel : public UIBase {
 public:
  static constexpr UIPanelID kId = kPanel;
  UIPanelID WindowID() const final { return kId; }
};

// A panel that is shown with a Record. Shown without one, it is placed and starts nothing.
template <UIPanelID kPanel, class Record>
class PanelWith : public Panel<kPanel> {
 public:
  void OnShow(const PanelArgs& args) final {
    UIBase::OnShow(args);
    if (!args.has_value()) return;
    WinData = std::any_cast<Record>(args);
    LoadWinData();
  }

 protected:
  // Begins the show that WinData describes.
  virtual void LoadWinData() = 0;

  Record WinData{};
};

// Gives an image the packaged sprite at a path, at its own size. A missing one throws.
void ShowSprite(Image& image, std::string_view path);

}  // namespace kivo
