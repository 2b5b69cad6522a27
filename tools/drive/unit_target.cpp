/*
 * Lets a script touch, drag and aim at a unit through its colliders rather than through its node
 * alone. UnitsNamed and LocationNamed turn a script's name into units or a table row. A UnitTarget
 * then works out boxes and points in screen pixels from the live unit at each call, so they follow
 * it as it moves or the view scrolls. What it cannot answer from colliders it leaves to
 * NodeTarget.
 */
#include "drive/unit_target.h"

#include <fmt/format.h>

#include "drive/scrolling.h"
#include "engine/canvas/event_system.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/game_config.h"
#include "host/tables/data_manager.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {

std::optional<Rect> ScreenAreaOf(const std::vector<Handle<Collider2D>>& colliders,
                                 const Node& node) {
  std::optional<Rect> box;
  for (const Handle<Collider2D>& collider : colliders) {
    // Testing for the node keeps out colliders that hang elsewhere, so passing a part of a unit's
    // view measures that part alone.
    if (!collider || !collider->IsActiveAndEnabled() || !collider->GetNode().IsWithin(node))
      continue;
    const Rect more = collider->Bounds();
    box = box ? Rect{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
  }
  if (!box) return {};
  const Camera& camera = CameraShowing(node);
  return Rect{camera.WorldToScreenPoint(box->min), camera.WorldToScreenPoint(box->max)};
}

UnitTarget::UnitTarget(IKivoUnit& unit, Node& node) : NodeTarget(node), unit_(unit) {}

IKivoUnit& UnitTarget::Unit() const {
  if (!unit_.IsLive()) throw MissingTarget(name + " is gone");
  return *unit_;
}

// A unit with no collider in use still has an area, that of its node.
Rect UnitTarget::Area() const {
  const auto own = ScreenAreaOf(Unit().AllColliders(), GetNode());
  return own ? *own : NodeTarget::Area();
}

// The first trigger that is in use wins, then the catcher's area, then the middle of the whole
// unit. A trigger that is switched off gives no box, so the search goes on to the next.
Vec2 UnitTarget::Goal() const {
  std::optional<Rect> intake;
  if (const auto* holder = FindBehaviour<IKivoHolder>(Unit())) {
    for (const Handle<Collider2D>& trigger : holder->TriggerInfo().TriggerColliders) {
      if (!intake) intake = ScreenAreaOf({trigger}, GetNode());
    }
  }
  if (const auto* catcher = FindBehaviour<IKivoDropperCatcher>(Unit()); catcher && !intake) {
    intake = ScreenAreaOf({catcher->DropperHolderArea()}, GetNode());
  }
  return (intake ? *intake : Area()).Centre();
}

Vec2 UnitTarget::CarriedPoint(Vec2 grip) const {
  IKivoUnit& unit = Unit();
  // What has no dragger of its own may hand out something that has the usual one.
  Vec2 way = GameConfig::COMMON_ITEM_DRAG_OFFSET;
  if (const auto* dragger = FindBehaviour<IKivoDragger>(unit)) {
    // The drop point is taken in the root's own space and scaled to the size the unit has while
    // dragged, because its present size may differ. With a way of (0, 100), a move ratio of 0.5
    // and a grip at (200, 300), the carried point is (200, 350).
    const Vec2 dropPoint = unit.Root().ToLocal(unit.TrsDropRoot().Position());
    way = Vec2(dragger->DragOffset()) +
          dropPoint * unit.DefaultScale() * GameConfig::DRAG_UNIT_SCALE_RATIO;
  }
  return grip + way * Interaction().DragMoveRatio();
}

bool UnitTarget::IsTouchedAt(Vec2 pixel) const {
  // Where the canvas has something under the pixel, the node's own rule decides; the scene is
  // asked only where the canvas is empty.
  if (EventSystem::Raycast(pixel)) return NodeTarget::IsTouchedAt(pixel);
  const Node* picked = PickInScene(pixel);
  // Being below the node is not enough: a thing that this unit holds may hang there too, so the
  // unit must also own the collider.
  return picked && picked->IsWithin(GetNode()) && Unit().OwnsCollider(picked->Get<Collider2D>());
}

void UnitTarget::BringIntoView(Stage& stage, std::optional<int> carrying) {
  if (!GetNode().IsActiveInHierarchy() || !Unit().UnitInScene()) return;
  if (carrying) {
    // The position goes in as a function, since scrolling changes it. A carried thing needs the
    // goal in view, a bare finger the middle of the unit.
    ScrollByCarrying(stage, *carrying, [this] { return Goal().x; });
  } else {
    ScrollBySwiping(stage, [this] { return Area().Centre().x; });
  }
}

Node* UnitTarget::PickInScene(Vec2 pixel) const {
  const std::vector<UnitHit> hits = Interaction().PickAt(pixel);
  return hits.empty() ? nullptr : &hits.front().value.collider->GetNode();
}

std::vector<IKivoUnit*> UnitsNamed(std::string_view name) {
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  if (!scene || !scene->KivoScene().IsActiveInHierarchy()) return {};
  std::vector<IKivoUnit*> here;
  std::vector<IKivoUnit*> nowhere;
  // The slash makes only whole segments match: "cup" finds "room/cup" but not "room/teacup".
  const std::string ending = fmt::format("/{}", name);
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    const std::string& full = unit->KivoUnitCfg().unitName;
    if (!unit.IsLive() || (full != name && !full.ends_with(ending))) continue;
    // Units that stand in some other location go into neither list, so they are never found.
    if (unit->UnitInScene() == scene.Get()) here.push_back(unit.Get());
    if (!unit->UnitInScene()) nowhere.push_back(unit.Get());
  }
  return here.empty() ? nowhere : here;
}

const kivoSceneItem& LocationNamed(std::string_view name) {
  for (const auto& [id, row] : DataManager::Instance().p_kivoScene.Dict) {
    // Slashes round both names let any run of whole segments match: "hall" is found in
    // "house/hall/night" but not in "house/hallway". The first row that matches is returned.
    if (fmt::format("/{}/", row.sceneName).find(fmt::format("/{}/", name)) != name.npos) return row;
  }
  throw MissingTarget(fmt::format("there is no location {}", name));
}

}  // namespace kivo
