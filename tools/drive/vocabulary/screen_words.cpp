/*
 * Lets scripts ask which panel is on top and touch the map's buildings by the place they lead to.
 * Both depend on a booted game, and both tell "not yet" from "wrong": a state that may still come
 * gives a false Finding or MissingTarget, which "wait until" can sit out, while an unknown name
 * throws ScriptError.
 */
#include <fmt/format.h>

#include <algorithm>

#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "host/game_core.h"
#include "host/tables/rows.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_bigmap.h"

namespace kivo {
namespace {

constexpr std::string_view kBuildingPrefix = "building:";

UIPanelID TakePanel(Words& words) {
  const std::string name = words.Take("the panel");
  const auto panels = AllPanels();
  const auto found = std::ranges::find(panels, name, &PanelInfo::name);
  if (found == panels.end()) throw ScriptError(fmt::format("\"{}\" is not a UIPanelID", name));
  return found->id;
}

Finding PanelOnTop(Words& words, Stage&) {
  // Read before the boot check, so that a misspelt panel fails at once instead of after a long
  // wait, and no word is left over.
  const UIPanelID wanted = TakePanel(words);
  if (!GameCore::IsBooted()) return {false, "the game has not booted"};
  const UIPanelID top = Gui().CurShowPanelID();
  return {top == wanted, fmt::format("the top panel is {}", InfoOf(top).name)};
}

// "building:hotel" is the building of the map that leads to the hotel.
std::unique_ptr<Target> FindBuilding(const std::string& name, Stage&) {
  if (!name.starts_with(kBuildingPrefix)) return nullptr;
  const auto* map = GameCore::IsBooted() ? Gui().GetExistedPanel<UIBigmap>() : nullptr;
  if (!map) throw MissingTarget("the map is not there");
  const int sceneId = LocationNamed(name.substr(kBuildingPrefix.size())).id;
  // The table runs from building to location, so it is searched by value; the first building that
  // leads to the scene is taken.
  for (const auto& [building, leadsTo] : BuildingItem::BuildingDict) {
    if (leadsTo != sceneId) continue;
    return std::make_unique<NodeTarget>(map->GetNode().At("buildings").At(building));
  }
  throw ScriptError(fmt::format("the map has no {}", name));
}

}  // namespace

void AddScreenWords(Vocabulary& vocabulary) {
  vocabulary.conditions.insert({"panel", PanelOnTop});
  vocabulary.targets.push_back(FindBuilding);
}

}  // namespace kivo
