/*
 * Shows an app once both of its pictures have been set from outside, and opens its store page on a
 * tap. Update polls for them because they can come in either order, and count limits it to one
 * showing.
 */
#include "host/more_apps/recommend_app.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "host/game_core.h"
#include "host/util/extensions.h"

namespace kivo {

void recommendApp::Awake() {
  Extensions::AddOrGetComponent<Button>(GetNode()).onClick.Add(Bind(this, &recommendApp::OnTap));
}

void recommendApp::Update() {
  if (count > 0 || !sprite || !moreApp) return;
  ++count;

  Image& icon = GetNode().At<Image>();
  icon.SetSprite(sprite);
  icon.SetColor(Color());

  Image& badge = GetNode().Child(0).At<Image>();
  badge.GetNode().SetActive(true);
  badge.SetSprite(moreApp);
  badge.SetNativeSize();
}

void recommendApp::OnTap() {
  // A link no longer than the prefix, an empty one included, has no package id, so the tap does
  // nothing.
  if (Link.size() > kStoreLinkPrefix.size()) {
    GameCore::OpenURL(Link.substr(kStoreLinkPrefix.size()));
  }
}

}  // namespace kivo
