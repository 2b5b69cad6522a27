/*
 * Keeps a list of all graphics and answers which of them a screen point hits and which is drawn on
 * top. A hit needs a camera, a point inside the rectangle and the consent of each canvas group and
 * clip up to the root. The order is found by listing the sorting groups around both graphics and
 * comparing them where the lists part, so it has to agree with the draw pass.
 */
#include "engine/canvas/graphic.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/immortal.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// A type of its own, so that Immortal keeps one list for exactly this purpose.
struct AllGraphics : std::vector<Graphic*> {};

bool LetsHitsIn(const Node& node, Vec2 worldPoint) {
  const auto* group = node.Get<CanvasGroup>();
  if (group && group->IsEnabled() && !group->blocksRaycasts) return false;
  const auto* clip = node.Get<RectClip>();
  if (clip && clip->IsEnabled() && !clip->WorldBounds().Contains(worldPoint)) return false;
  // One refusal anywhere above is enough, so a clip further in cannot bring back what an outer one
  // cuts off.
  return !node.Parent() || LetsHitsIn(*node.Parent(), worldPoint);
}

// A sorting group around a graphic, or at last the graphic itself, with the key by which the draw
// pass sorts it among the others of the group above.
struct DrawnAt {
  SortKey key;
  const Node* node = nullptr;
};

// Outermost first, as the draw pass nests them.
std::vector<DrawnAt> PlacesInDrawingOrder(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* above = &node; above; above = above->Parent()) line.push_back(above);
  std::vector<DrawnAt> places;
  SortKey canvasKey;
  for (auto outer = line.rbegin(); outer != line.rend(); ++outer) {
    const auto* canvas = (*outer)->Get<Canvas>();
    // Walking inwards, each canvas with its own order replaces the key of those outside it.
    if (canvas && canvas->IsEnabled() && canvas->overrideSorting) canvasKey = canvas->Key();
    const auto* group = (*outer)->Get<SortingGroup>();
    if (!group || !group->IsEnabled()) continue;
    // A group is never sorted on a layer below that of the canvas around it.
    places.push_back({group->Key().NotBelow(canvasKey.layer), *outer});
  }
  // The graphic itself comes last, so the list is never empty.
  places.push_back({canvasKey, &node});
  return places;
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
  // Without a camera the screen point has no place in the world, so nothing is hit.
  if (!camera) return false;
  const Vec2 point = camera->ScreenToWorldPoint(screenPoint);
  return GetRect().ContainsWorldPoint(point) && LetsHitsIn(GetNode(), point);
}

// Where their groups part, the orders of what is inside them no longer count.
bool Graphic::IsAbove(const Graphic& other) const {
  const std::vector<DrawnAt> mine = PlacesInDrawingOrder(GetNode());
  const std::vector<DrawnAt> theirs = PlacesInDrawingOrder(other.GetNode());
  std::size_t parting = 0;
  // Stops at the last entry of the shorter list at the latest. For G, a against G, b it compares a
  // with b; for G, a against b alone it compares G with b.
  while (parting + 1 < std::min(mine.size(), theirs.size()) &&
         mine[parting].node == theirs[parting].node) {
    ++parting;
  }
  const DrawnAt& me = mine[parting];
  const DrawnAt& them = theirs[parting];
  // With equal keys, the one later in the hierarchy lies on top.
  return me.key != them.key ? me.key > them.key : them.node->ComesBefore(*me.node);
}

}  // namespace kivo
