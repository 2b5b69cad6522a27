/*
 * Lets scripts name icons in the bag and the drawer, open and close both, and carry things out of
 * them. The larger steps are put together from smaller script lines, which Do sends back through
 * the vocabulary, so they move by finger and fail with the same messages as if the script had
 * spelt them out. All looks at the HUD go through ShownHud.
 */
#include <fmt/format.h>

#include "drive/node_target.h"
#include "drive/vocabulary.h"
#include "engine/scene/node.h"
#include "host/game_core.h"
#include "host/progress/bag_item.h"
#include "host/tables/rows.h"
#include "interaction/kinds/enum_names.h"
#include "interaction/units/kivo_unit.h"
#include "ui/hud/puzzle_bag.h"
#include "ui/hud/role_drawer.h"
#include "ui/hud/ui_kivo_interact.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

// Long enough for the bag or the drawer to slide, or for an icon to find its place.
constexpr float kSlideSeconds = 0.6f;

// Checks that the game runs and the panel is up before it asks for the HUD.
UIKivoInteract& ShownHud() {
  if (!GameCore::IsBooted() || !Gui().IsOnStack(UIKivoInteract::kId)) {
    throw MissingTarget("no location is shown");
  }
  return Hud();
}

void Do(const std::string& step, Stage& stage) {
  Vocabulary::Instance().RunStep(Words(step), stage);
}

Node* BagIcon(const std::string& name) {
  const auto item = EnumByName<EBagItem, 64>(name);
  // A name that no item has is a mistake in the script, whereas an item that is just not in the
  // bag gives null and becomes a MissingTarget. So "exists" can be false for the second but fails
  // on the first.
  if (!item) throw ScriptError(fmt::format("\"{}\" is not the name of a bag item", name));
  for (const auto& entry : ShownHud().Bag().Entries()) {
    // An entry that has been pulled out no longer counts as in the bag.
    if (!entry->IsPulledOut() && entry->ItemData.puzzleItemId == *item) return &entry->Icon();
  }
  return nullptr;
}

Node* DrawerIcon(const std::string& name) {
  for (const auto& icon : ShownHud().Drawer().Strip().Icons()) {
    if (icon->Role().KivoUnitCfg().unitName.ends_with("/" + name)) return &icon->View();
  }
  return nullptr;
}

std::unique_ptr<Target> FindHudTarget(const std::string& name, Stage&) {
  const bool inBag = name.starts_with("bag:");
  // Null passes other names on to the next finder. A name with one of the two prefixes belongs
  // here, so a missing icon throws and ends the search.
  if (!inBag && !name.starts_with("drawer:")) return nullptr;
  const std::string wanted = name.substr(name.find(':') + 1);
  Node* icon = inBag ? BagIcon(wanted) : DrawerIcon(wanted);
  if (!icon) throw MissingTarget(fmt::format("there is no {}", name));
  return std::make_unique<NodeTarget>(*icon);
}

// The bag or the drawer.
struct Compartment {
  bool isOpen = false;
  std::string_view button;
};

Compartment TakeCompartment(Words& words) {
  if (words.Accept("bag")) return {ShownHud().Bag().IsOpen(), "UIKivoInteract/panel/switch"};
  words.Require("drawer");
  return {ShownHud().Drawer().SwitchState() == ESwitchState::On, "UIKivoInteract/btn_switch"};
}

template <bool kOpen>
void Switch(Words& words, Stage& stage) {
  const Compartment compartment = TakeCompartment(words);
  // Already as wanted: no tap, which would switch it the other way, and no waiting.
  if (compartment.isOpen == kOpen) return;
  stage.Wait(kSlideSeconds);  // It may be closing by itself.
  Do(fmt::format("tap {}", compartment.button), stage);
  // Lets the slide end, so that the next step finds the icons where they will stay.
  stage.Wait(kSlideSeconds);
}

Finding IsOpen(Words& words, Stage&) {
  const bool open = TakeCompartment(words).isOpen;
  return {open, open ? "it is open" : "it is closed"};
}

// Pulls an icon out of the bag or the drawer and lets it go at "TARGET [by X,Y]".
void Carry(std::string_view from, const std::string& name, std::string_view pull, Words& words,
           Stage& stage) {
  // The goal and the offset are kept as plain words, because they are pasted into the lines below
  // and read again there.
  const std::string goal = words.Take("the target");
  const std::string offset = words.Accept("by") ? words.Take("the offset") : "0,0";
  const int finger = stage.hand.FreeFinger();
  // Brings the goal into view while no finger is down yet.
  Do(fmt::format("show {}", goal), stage);
  Do(fmt::format("close {}", from), stage);  // So that it does not close by itself on the way.
  Do(fmt::format("open {}", from), stage);
  Do(fmt::format("hold {}:{} finger {}", from, name, finger), stage);
  // The short first leg pulls the icon out before it heads for the goal. For "use KEY on door by
  // 0,10" with finger 2 the line is "move by 80,0 in 0.1 then to door by 0,10 finger 2".
  Do(fmt::format("move by {} in 0.1 then to {} by {} finger {}", pull, goal, offset, finger),
     stage);
  stage.hand.Lift(finger);
  Do(fmt::format("close {}", from), stage);
}

void Use(Words& words, Stage& stage) {
  const std::string item = words.Take("the bag item");
  words.Require("on");
  // Icons leave the bag sideways; those of the drawer, in Haul, leave it upwards.
  Carry("bag", item, "80,0", words, stage);
}

void Haul(Words& words, Stage& stage) {
  const std::string character = words.Take("the character");
  words.Require("to");
  Carry("drawer", character, "0,80", words, stage);
}

}  // namespace

void AddHudWords(Vocabulary& vocabulary) {
  vocabulary.targets.push_back(FindHudTarget);
  vocabulary.steps.insert(
      {{"open", Switch<true>}, {"close", Switch<false>}, {"use", Use}, {"haul", Haul}});
  vocabulary.conditions.insert({"open", IsOpen});
}

}  // namespace kivo
