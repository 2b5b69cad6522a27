/*
 * Turns the scene graph into entries, sorts them and paints them into a draw list. The walk hands
 * each child a copy of its parent's place, so scope and group reach down but not sideways. An
 * entry is a renderer or a group; painting descends into a group where the group's own entry
 * stands. One shared queue serves every call, so a paint must not start inside another.
 */
#include "engine/draw/pass/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/pass/boxes.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_mask.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// The scene scrolls by whole pixels, so that its backdrop stays sharp and is copied rather than
// filtered. Canvases travel with their camera, and would tremble if its view were rounded.
Affine ViewOf(const Camera& camera) {
  static const int uiLayer = LayerByName("UI");
  Affine view = camera.WorldToScreen();
  if (!camera.Shows(uiLayer)) view.origin = glm::round(view.origin);
  return view;
}

}  // namespace

void DrawQueue::Paint(const Camera& camera, DrawList& list) {
  DrawQueue& queue = Immortal<DrawQueue>();
  queue.camera_ = &camera;
  queue.list_ = &list;
  queue.worldToView_ = ViewOf(camera);
  queue.entries_.clear();
  queue.masks_.clear();
  queue.reaching_.clear();
  // Emptied so that the first masked renderer takes a new mark: mark_ may still hold a number from
  // another list or camera.
  queue.marked_.clear();

  for (const auto& root : Node::Roots()) queue.Gather(*root, {});
  // This sort is not stable, so the number settles equal keys: what comes later in the hierarchy
  // is painted on top.
  std::ranges::sort(queue.entries_, {},
                    [](const Entry& e) { return std::tie(e.group, e.key, e.number); });
  queue.PaintGroup(kNoGroup);
}

void DrawQueue::Gather(const Node& node, Place place) {
  if (!node.IsActive()) return;
  if (node.layer != 0) place.objectLayer = node.layer;

  // One buffer serves the whole walk, so it must be done with before the children are visited.
  onNode_.clear();
  for (const auto& component : node.Components()) {
    auto* drawn = component->IsEnabled() ? component->AsDrawComponent() : nullptr;
    if (!drawn) continue;
    drawn->Affect(place.scope);
    onNode_.push_back(drawn);
  }
  // The group's entry lies in the outer group, and its number becomes the group of all below. The
  // reset keeps children from opening another.
  if (place.scope.group) {
    place.group = AddEntry(place, *place.scope.group).number;
    place.scope.group.reset();
  }
  if (!onNode_.empty() && camera_->Shows(place.objectLayer)) {
    place_ = &place;
    for (DrawComponent* component : onNode_) component->Enqueue(*this);
    place_ = nullptr;
  }

  for (const auto& child : node.Children()) Gather(*child, place);
}

DrawQueue::Entry& DrawQueue::AddEntry(const Place& place, SortKey key) {
  return entries_.emplace_back(Entry{place.group, key.NotBelow(place.scope.canvas.layer),
                                     static_cast<int>(entries_.size())});
}

void DrawQueue::Add(Renderer& renderer) {
  const DrawScope& scope = place_->scope;
  const bool onCanvas = renderer.IsOnCanvas();
  Entry& entry = AddEntry(*place_, onCanvas ? scope.canvas : renderer.Key());
  entry.renderer = &renderer;
  entry.tint = scope.tint * renderer.GetColor() * renderer.Tint();
  if (onCanvas) entry.clip = scope.clip;
}

void DrawQueue::Add(const SpriteMask& mask) { masks_.push_back({&mask, place_->group}); }

void DrawQueue::PaintGroup(int group) {
  // Used as a stack: masks from outer groups stay and still reach the entries in here, while those
  // pushed for one entry go after it.
  const std::size_t fromOutside = reaching_.size();
  for (const Entry& entry : std::ranges::equal_range(entries_, group, {}, &Entry::group)) {
    const int order = entry.key.order;
    for (const auto& [mask, maskGroup] : masks_) {
      // With back 0 and front 5, a mask reaches orders 1 to 5.
      const bool inRange = order > mask->BackSortingOrder() && order <= mask->FrontSortingOrder();
      if (maskGroup == group && inRange) reaching_.push_back(mask);
    }
    entry.renderer ? PaintRenderer(entry) : PaintGroup(entry.number);
    reaching_.resize(fromOutside);
  }
}

void DrawQueue::PaintRenderer(const Entry& entry) {
  BatchState state{.clip = camera_->PixelRect()};
  if (entry.clip) {
    const Rect inView{worldToView_ * entry.clip->min, worldToView_ * entry.clip->max};
    state.clip = Intersection(*state.clip, inView);
  }

  const MaskInteraction masking = entry.renderer->GetMaskInteraction();
  const bool inside = masking == MaskInteraction::VisibleInsideMask;
  // With no mask in reach, an inside renderer shows nowhere, and an outside one draws without a
  // stencil.
  if (inside && reaching_.empty()) return;
  if (masking != MaskInteraction::None && !reaching_.empty()) {
    MarkReachingMasks();
    state.stencil = inside ? Stencil::Inside : Stencil::Outside;
    state.mark = mark_;
  }

  Painter painter(*list_, worldToView_, entry.tint, state);
  Guarded([&] { entry.renderer->Draw(painter); });
}

void DrawQueue::MarkReachingMasks() {
  // Successive renderers under the same masks share a mark, until a cover discards it.
  if (marked_ == reaching_ && list_->HasMark(mark_)) return;
  marked_ = reaching_;
  mark_ = list_->NewMark();
  Painter painter(*list_, worldToView_, {}, {.stencil = Stencil::Mark, .mark = mark_});
  for (const SpriteMask* mask : marked_) {
    painter.DrawSprite(*mask->GetSprite(), mask->GetNode().LocalToWorld());
  }
}

}  // namespace kivo
