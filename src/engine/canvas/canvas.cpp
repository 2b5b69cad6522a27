/*
 * Fits root canvases to their camera's view and works out which sorting key the graphics below a
 * canvas get. Awake fits the canvas once and then again in every late phase, so it follows a
 * camera that moves or zooms. Sorting looks for the nearest canvas with an order of its own,
 * whereas the camera comes from the outermost one.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/draw/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"

namespace kivo {

void Canvas::Load(const Fields& fields) {
  SortedComponent::Load(fields);
  overrideSorting = fields["order"] || fields["sortingLayer"];
  cameraTag_ = fields["camera"].AsText(cameraTag_);
  reference_ = fields["reference"].AsVec2(reference_);
  match_ = fields["match"].AsFloat(match_);
}

void Canvas::Awake() {
  if (cameraTag_.empty()) return;
  FaceCamera();
  FrameLoop::On(FrameLoop::Phase::Late).Add(Bind(this, &Canvas::FaceCamera));
}

void Canvas::Affect(DrawScope& scope) const {
  if (overrideSorting) scope.canvas = Key();
}

Camera* Canvas::CameraOf(const Node& node) {
  Canvas* root = RootOf(node);
  return root ? root->FindCamera() : nullptr;
}

SortKey Canvas::KeyOf(const Node& node) {
  const Canvas* canvas = node.Get<Canvas>();
  // A disabled canvas, or one without its own order, is passed over in favour of those above; with
  // none at all the default key holds.
  if (canvas && canvas->IsEnabled() && canvas->overrideSorting) return canvas->Key();
  return node.Parent() ? KeyOf(*node.Parent()) : SortKey{};
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  FaceCamera();
}

Canvas* Canvas::RootOf(const Node& node) {
  // Asks the parents first, so a canvas higher up wins over the one on this node.
  Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>();
}

Camera* Canvas::FindCamera() {
  // Looked up again whenever the handle is empty, so a camera that appears later is still found.
  if (!camera_ && !cameraTag_.empty()) {
    if (const Node* node = Node::FindWithTag(cameraTag_)) camera_ = node->Get<Camera>();
  }
  return camera_.Get();
}

void Canvas::FaceCamera() {
  Node& node = GetNode();
  if (RootOf(node) != this || !FindCamera()) return;
  const Vec2 view = camera_->PixelRect().Size();
  const Vec2 fits = view / reference_;
  // A weighted geometric mean of both fits. A view of 2400 x 1080 with a reference of 1920 x 1080
  // fits 1.25 and 1: match 0 gives 1.25 and a canvas of 1920 x 864, match 1 gives 1 and 2400 x
  // 1080.
  const float pixelsPerUnit = std::pow(fits.x, 1 - match_) * std::pow(fits.y, match_);
  RectOf(node).SetSize(view / pixelsPerUnit);

  // Moving a node makes its whole subtree work out its place anew, so do it only when needed.
  const Vec2 scale(2 * camera_->OrthographicSize() / view.y * pixelsPerUnit);
  const Vec2 position = camera_->GetNode().Position();
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (Vec2(node.Position()) != position) node.SetPosition(position);
}

void CanvasGroup::Load(const Fields& fields) {
  alpha_ = fields["alpha"].AsFloat(alpha_);
  blocksRaycasts = fields["hit"].AsBool(blocksRaycasts);
}

void RectClip::Affect(DrawScope& scope) const { scope.ClipTo(WorldBounds()); }

Rect RectClip::WorldBounds() const { return GetNode().At<RectTransform>().WorldBounds(); }

}  // namespace kivo
