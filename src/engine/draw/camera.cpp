/*
 * Keeps the awake cameras sorted by depth and maps world points to pixels for each. Awake enters a
 * camera in the shared list and OnDestroy takes it out. Load comes before Awake's sorting can use
 * the depth it reads. Render records a picture into the target's own draw list.
 */
#include "engine/draw/camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/screen.h"
#include "engine/draw/pass/draw_queue.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

constexpr float kLargestTargetSide = 4096;

struct Cameras {
  std::vector<Handle<Camera>> byDepth;
  int uiLayer = LayerByName("UI");
};

}  // namespace

const std::vector<Handle<Camera>>& Camera::All() { return Immortal<Cameras>().byDepth; }

bool Camera::Shows(int layer) const {
  // No listed layers means every layer but the UI one.
  if (layers_.empty()) return layer != Immortal<Cameras>().uiLayer;
  return std::ranges::find(layers_, layer) != layers_.end();
}

Rect Camera::PixelRect() const {
  const Vec2 size = target_ ? Vec2(target_->Width(), target_->Height()) : Screen::Size();
  return {viewport_.min * size, viewport_.max * size};
}

Affine Camera::WorldToScreen() const {
  const Rect pixels = PixelRect();
  // The size is half the visible height: at 5.4, a viewport 1080 pixels high gives 1080 / 10.8 =
  // 100 pixels a unit.
  const float scale = pixels.Size().y / (2 * size_);
  return {{scale, 0}, {0, scale}, pixels.Centre() - Vec2(GetNode().Position()) * scale};
}

void Camera::Render(float detail) const {
  if (!target_) throw std::logic_error(GetNode().Path() + " has no texture to render into");
  DrawList& list = target_->Record(detail);
  list.Reset(Vec2(target_->Width(), target_->Height()), background_, target_.get());
  DrawQueue::Paint(*this, list);
}

void Camera::Load(const Fields& fields) {
  size_ = fields["size"].AsFloat(size_);
  // WorldToScreen divides by the size, so zero must not get through.
  if (size_ <= 0) fields["size"].Fail("expected a size above 0");
  depth_ = fields["depth"].AsInt(depth_);
  background_ = fields["background"].AsColor(background_);
  for (const Fields& name : fields["layers"].Items()) layers_.push_back(LayerByName(name.AsText()));
  if (const Fields target = fields["target"]) {
    const Vec2 size = target.AsVec2();
    if (!Rect{Vec2(1), Vec2(kLargestTargetSide)}.Contains(size)) {
      target.Fail("expected sides from 1 to 4096");
    }
    target_ = Texture::RenderTarget(static_cast<int>(size.x), static_cast<int>(size.y));
  }
}

void Camera::Awake() {
  auto& all = Immortal<Cameras>().byDepth;
  // Stops at the first strictly greater depth, so cameras of equal depth stay in the order they
  // awoke.
  const auto above = std::ranges::find_if(all, [&](auto other) { return other->depth_ > depth_; });
  all.insert(above, this);
}

void Camera::OnDestroy() { std::erase(Immortal<Cameras>().byDepth, Handle<Camera>(this)); }

}  // namespace kivo
