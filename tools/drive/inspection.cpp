/*
 * Checks the state of the running game against rules that should hold once it has come to rest,
 * and throws at the first breach. The inspector listens for units being picked up, because one
 * that was never moved may stand without support. The checks of the HUD and the panels need no
 * such memory and are free functions. Run them after things have settled, since a unit in mid-fall
 * counts as a fault.
 */
#include "drive/inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/words.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/game_core.h"
#include "host/progress/player_manager.h"
#include "host/tables/rows.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/unpacked_listener.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/hud/puzzle_bag.h"
#include "ui/hud/role_drawer.h"
#include "ui/hud/ui_kivo_interact.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

// A catcher takes a unit at the start of its fall, so being on one does not yet say that it is
// down.
bool HasLanded(const IKivoUnit& unit, const IKivoDropperCatcher& catcher) {
  constexpr float kGive = 0.3f;
  const Rect area = catcher.DropperHolderArea().Bounds();
  const Vec2 foot = Vec2(unit.Root().Position()) + unit.DropNodeOffset();
  // Clamping gives the point of the area's bounding box nearest to the foot, which is the foot
  // itself when it is inside. A foot 0.2 above the box has landed, one 0.5 above it has not.
  return glm::distance(foot, glm::clamp(foot, area.min, area.max)) <= kGive;
}

}  // namespace

Inspector::Inspector() {
  ListenUnpacked(this, EGameEvent::START_MOVE_DRAGGER,
                 Bind(this, [this](KivoIndex unit) { moved_.insert(unit); }));
}

void Inspector::InspectUnits() const {
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  if (!scene) return;
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    const Node& view = unit->Root();
    // Hidden units, and those outside the current scene's tree, are not judged.
    if (!view.IsActiveInHierarchy() || !view.IsWithin(scene->KivoScene())) continue;
    if (const std::string_view fault = FaultOf(*unit, *scene); !fault.empty()) {
      throw ScriptError(fmt::format("{} {}: at {:.2f},{:.2f} as {}", unit->KivoUnitCfg().unitName,
                                    fault, view.Position().x, view.Position().y, view.Path()));
    }
  }
}

void Inspector::InspectAll() const {
  InspectUnits();
  InspectHud();
  InspectPanels();
}

// Answers the first fault as a piece of text, or an empty one if there is none. The views point to
// literals, so they stay valid after the return.
std::string_view Inspector::FaultOf(IKivoUnit& unit, IKivoScene& scene) const {
  const auto* placer = FindBehaviour<IKivoPlacer>(unit);
  const auto* dropper = FindBehaviour<IKivoDropper>(unit);
  // A unit that lacks a placer or a dragger cannot be carried about, so it may stand as it likes.
  if (!placer || !FindBehaviour<IKivoDragger>(unit)) return {};
  if (!scene.SceneUnitDict().Contains(unit.UnitIndex())) return "can no longer be touched";
  // A scale of zero leaves a matrix without an inverse.
  if (!unit.Root().LocalToWorld().IsInvertible()) return "has shrunk to nothing";

  IKivoBehaviour* below = placer->PlacerHolder();
  // Checked first, because the catcher found below takes the holder's place as the support.
  if (below && dropper && dropper->DropperCatcher()) return "is both held and lying";
  if (dropper && dropper->DropperCatcher()) {
    if (!HasLanded(unit, *dropper->DropperCatcher())) return "hangs in the air";
    below = dropper->DropperCatcher();
  }
  // The support must also be an ancestor in the node tree. A unit that names a table as its
  // catcher but hangs under the room has come off it.
  if (below) return unit.Root().IsWithin(below->AsUnit().Root()) ? "" : "has come off its support";

  const auto& placed = scene.KivoSceneCfg().sceneUnits;
  // Without support, a unit passes only if it has not been picked up and the scene's own table
  // places it. One that came from elsewhere fails even when untouched.
  const bool untouched =
      !moved_.contains(unit.UnitIndex()) && std::ranges::count(placed, unit.ConfigId()) > 0;
  return untouched ? "" : "rests on nothing";
}

void InspectHud() {
  // Before the game has booted there is no GUI to ask, and without a HUD there is nothing to
  // compare.
  const auto* hud = GameCore::IsBooted() ? Gui().GetExistedPanel<UIKivoInteract>() : nullptr;
  if (!hud) return;

  std::vector<int> listed;
  for (const auto& entry : hud->Bag().Entries()) {
    if (!entry->IsPulledOut()) listed.push_back(entry->ItemData.puzzleItemId);
  }
  // The order does not matter but duplicates do: 3, 5 matches 5, 3 and not 3, 3, 5.
  if (!std::ranges::is_permutation(listed, PlayerManager::Instance().playerData.Bag.BagUnitIds)) {
    throw ScriptError(fmt::format("the bag lists [{}], unlike the save", fmt::join(listed, ", ")));
  }

  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    const auto* character = FindBehaviour<IKivoCharacter>(unit);
    if (!character || !character->KivoRoleCfg().isRealRole) continue;
    const auto icons =
        std::ranges::count(hud->Drawer().Strip().Icons(), index,
                           [](const auto& icon) { return icon->Role().UnitIndex(); });
    // An icon in the drawer and standing in a scene count as one place each. A sum of 0 means that
    // the character is lost, 2 that it is in both.
    if (const auto places = icons + (unit->UnitInScene() ? 1 : 0); places != 1) {
      throw ScriptError(fmt::format("{} is in {} places", unit->KivoUnitCfg().unitName, places));
    }
  }
}

void InspectPanels() {
  // The rules below hold only while the map is at the bottom of the stack.
  if (!GameCore::IsBooted() || Gui().CurStackBotID() != UIPanelID::Bigmap) return;
  if (Gui().IsOnStack(UIPanelID::Loading)) throw ScriptError("the loading panel stays");
  const bool inLocation = Gui().IsOnStack(UIPanelID::KivoInteract);
  const Node& map = Gui().GetExistedPanel(UIPanelID::Bigmap)->GetNode();
  // The map is hidden by shrinking it to nothing, so an invertible matrix means that it is in
  // sight. It should be so exactly when no location is played; equal values are the fault, and
  // inLocation tells which.
  if (map.LocalToWorld().IsInvertible() == inLocation) {
    throw ScriptError(inLocation ? "the map covers a location" : "neither map nor HUD is shown");
  }
  if (const UIPanelID top = Gui().CurShowPanelID(); !inLocation && top != UIPanelID::Bigmap) {
    throw ScriptError(fmt::format("{} lies on the map", InfoOf(top).name));
  }
}

}  // namespace kivo
