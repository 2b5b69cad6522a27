#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/immortal.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

struct AllGraphics : std::vector<Graphic*> {};

bool LetsHitsIn(const Node& node, Vec2 worldPoint) {
  const auto* group = node.Get<CanvasGroup>();
  if (group && group->IsEnabled() && !group->blocksRaycasts) return false;
  const auto* clip = node.Get<RectClip>();
  if (clip && clip->IsEnabled() && !clip->WorldBounds().Contains(worldPoint)) return false;
  return !node.Parent() || LetsHitsIn(*node.Parent(), worldPoint);
}

}  // namespace

Graphic::Graphic() { Immortal<AllGraphics>().push_back(this); }

Graphic::~Graphic() { std::erase(Immortal<AllGraphics>(), this); }

const std::vector<Graphic*>& Graphic::All() { return Immortal<AllGraphics>(); }

void Graphic::Load(const Fields& fields) {
  Renderer::Load(fields);
  raycastTarget = fields["hit"].AsBool(raycastTarget);
}

void Graphic::Awake() { RectOf(GetNode()); }

RectTransform& Graphic::GetRect() const { return RectOf(GetNode()); }

bool Graphic::IsHitAt(Vec2 screenPoint) const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const Camera* camera = Canvas::CameraOf(GetNode());
  if (!camera) return false;
  const Vec2 point = camera->ScreenToWorldPoint(screenPoint);
  return GetRect().ContainsWorldPoint(point) && LetsHitsIn(GetNode(), point);
}

bool Graphic::IsAbove(const Graphic& other) const {
  const SortKey key = Canvas::KeyOf(GetNode());
  const SortKey otherKey = Canvas::KeyOf(other.GetNode());
  return key != otherKey ? key > otherKey : other.GetNode().ComesBefore(GetNode());
}

}  // namespace kivo
