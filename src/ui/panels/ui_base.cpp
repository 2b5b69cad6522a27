/*
 * Gives panels their shared behaviour: showing places the root on screen, and closing parks it out
 * of sight and ends its routines. The panel manager calls these steps, and Close goes back through
 * it so that its stack stays right.
 */
#include "ui/panels/ui_base.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/resources/resources.h"
#include "host/game_config.h"
#include "host/modules/assetbundle_module.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {

void UIBase::OnShow(const PanelArgs&) { PlaceOnScreen(); }

void UIBase::OnClose() {
  Park();
  StopRoutines(this);
}

void UIBase::OnDispose() { Resources::UnloadUnused(); }

RectTransform& UIBase::RTransform() const { return RectOf(GetNode()); }

void UIBase::PlaceOnScreen() {
  RTransform().SetAnchoredPosition(GameConfig::ShowUIPanelPos);
  GetNode().SetLocalScale(GameConfig::ShowUIPanelScale);
  SetAnimatorsSeen(true);
}

// A parked panel is scaled to nothing, so its animators need not pose, though they play on.
void UIBase::Park() {
  RTransform().SetAnchoredPosition(GameConfig::HideUIPanelPos);
  GetNode().SetLocalScale(GameConfig::HideUIPanelScale);
  SetAnimatorsSeen(false);
}

void UIBase::SetAnimatorsSeen(bool seen) const {
  // Inactive children are included, so that a part switched on later already has the right
  // setting.
  for (const auto& animator : GetNode().AllInChildren<Animator>(Inactive::Include)) {
    animator->SetSeen(seen);
  }
}

// Disposes the panel by default, so callers should make it their last step.
void UIBase::Close(EUIpanelCloseType closeType) const { Gui().ClosePanel(WindowID(), closeType); }

void UIBase::OnClick(std::string_view path, Delegate<void()> handler) {
  WhenClicked(At(path), std::move(handler));
}

Routine UIBase::Animate(std::string trigger) {
  // The routine is not passed to Run here; the caller has to run or await it.
  return PlayToEnd(GetNode().GetInChildren<Animator>(), std::move(trigger));
}

void ShowSprite(Image& image, std::string_view path) {
  SpriteRef sprite = AssetbundleModule::LoadAsset<Sprite>(path);
  // Thrown before the image is touched, so it keeps its old sprite.
  if (!sprite) throw std::runtime_error(fmt::format("no sprite {}", path));
  image.SetSprite(std::move(sprite));
  // Follows SetSprite because the size is taken from the new sprite.
  image.SetNativeSize();
}

}  // namespace kivo
