/*
 * Collects the units that things and their placements stand for, and gives them ids. The
 * constructor first names the things and their variants, then goes through the `things` of
 * locations, then through what holders hold, copying a unit where one can't serve twice. Ids come
 * last, when it is settled which units are wanted. `units_` must keep its elements in place as it
 * grows, since `original` and the placements point at them. Placements are kept by the address of
 * the YAML list that they come from, so PlacementsOf must be given that very node.
 */
#include "pack/rows/unit_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "pack/common/text.h"

namespace kivo {
namespace {

constexpr int kOrderStep = 10;

}  // namespace

glm::vec2 FromPixels(const Yaml& pair) {
  if (!pair.IsList() || pair.Items().size() != 2) pair.Fail("expected [x, y]");
  // Pixels count y downwards and units count it upwards, so [20, 30] gives a negative y.
  return {pair.Items()[0].Number() / kPixelsPerUnit, -pair.Items()[1].Number() / kPixelsPerUnit};
}

glm::vec2 PointIn(const Thing& drawing, const Yaml& at) {
  if (!at.IsScalar()) return FromPixels(at);
  const auto node = drawing.nodes.find(at.Text());
  if (node == drawing.nodes.end()) {
    at.Fail(fmt::format("{} has no node '{}'", drawing.source->name, at.Text()));
  }
  return node->second.position;
}

bool IsCharacter(const Unit& unit) {
  if (!unit.recipe.role) return false;
  const Yaml* real = unit.recipe.role->Find("isRealRole");
  return !real || real->Bool();
}

bool GoesWithCharacters(const Unit& unit) {
  const BehaviourRecipe* placer = unit.recipe.Find(EKivoBehaviourType::Placer);
  if (!placer) return false;
  return std::ranges::any_of(std::array{"ifHandheld", "ifHeadwear", "ifClothes"}, [&](auto key) {
    const Yaml* given = placer->settings.Find(key);
    return given && given->IsBool() && given->Bool();
  });
}

Placement::Placement(const Yaml& item) : where(item.Where()) {
  if (item.IsScalar()) {
    name = item.Text();
    return;
  }
  if (item.Entries().size() != 1) item.Fail("expected `name`, `name: [x, y]` or `name: {...}`");
  const Yaml::Entry& entry = item.Entries().front();
  name = entry.key;
  if (entry.value.IsMap() || entry.value.IsNull()) keys = &entry.value;
  // "lamp: [3, 4]" and "lamp: shelf" have no keys, and the value itself is the place; PointIn
  // reads a plain text as the name of a node.
  at = keys ? keys->Find("at") : &entry.value;
}

const Yaml* Placement::Find(std::string_view key) const { return keys ? keys->Find(key) : nullptr; }

UnitCatalogue::UnitCatalogue(PackContext& context, const CompiledArt& art, const Presets& presets)
    : diagnostics_(context.diagnostics), presets_(presets), names_(context.sources, "thing") {
  for (const Thing& thing : art.things) {
    diagnostics_.Guard(thing.source->Where(), [&] { AddThing(thing); });
  }
  // Locations come before holders, so that a name means the unit that stands in the room.
  for (const Thing& thing : art.things) {
    diagnostics_.Guard(thing.source->Where(), [&] {
      if (const Yaml* things = thing.yaml.Find("things")) PlaceInLocation(thing, *things);
    });
  }
  for (size_t i = 0; i < units_.size(); ++i) {  // the list grows meanwhile
    diagnostics_.Guard(units_[i].where, [&] { PlaceHeld(units_[i]); });
  }
  AssignIds();
}

const Unit& UnitCatalogue::Find(std::string_view name, const SourceLocation& from) const {
  const Unit& unit = units_[names_.Find(name, from)];
  // AssignIds passes over a unit that isn't wanted, so nothing may refer to one.
  if (!unit.wanted) {
    throw ContentError(from, fmt::format("'{}' has no rows and is placed nowhere", unit.name));
  }
  return unit;
}

const std::vector<Placement>& UnitCatalogue::PlacementsOf(const Yaml& list) const {
  static const std::vector<Placement> kNone;
  const auto found = placements_.find(&list);
  return found == placements_.end() ? kNone : found->second;
}

Unit& UnitCatalogue::Add(const std::string& name, const Thing& thing, const SourceLocation& where) {
  // The index is that of the unit about to be appended. A duplicate name throws here, before
  // `units_` changes.
  names_.Add(name, units_.size(), where);
  Unit& unit = units_.emplace_back(Unit{.name = name, .thing = &thing, .where = where});
  unit.original = &unit;
  return unit;
}

void UnitCatalogue::AddThing(const Thing& thing) {
  const Yaml& yaml = thing.yaml;
  if (thing.nodes.empty() || yaml.Find("location")) {
    if (thing.nodes.empty()) yaml.ExpectKeys({"path", "nodes", "rows"});
    return;
  }
  Unit& unit =
      Add(thing.source->Stem(), thing, yaml.IsNull() ? thing.source->Where() : yaml.Where());
  unit.fixedId = yaml.Find("id");
  unit.wanted = true;  // also if Apply throws, so that one mistake is reported once
  unit.wanted = unit.recipe.Apply(yaml, presets_, {"path", "nodes", "rows", "id", "variants"}) ||
                unit.fixedId;
  // Copies start from this state, so that keys given at one placement don't reach the others.
  unit.unplaced = unit.recipe;

  const Yaml* variants = yaml.Find("variants");
  if (!variants) return;
  for (const Yaml::Entry& entry : variants->Entries()) {
    Unit& variant = Add(JoinPath(thing.source->Folder(), entry.key), thing, entry.where);
    variant.wanted = true;
    variant.fixedId = entry.value.Find("id");
    variant.recipe = unit.recipe;
    // The role's id stays with the thing itself; otherwise two units would claim it.
    if (variant.recipe.role) variant.recipe.role->Take("id");
    variant.recipe.Apply(entry.value, presets_, {"id"});
    variant.unplaced = variant.recipe;
  }
}

// `name` is used if `as` gives none and it is free.
Unit& UnitCatalogue::Copy(Unit& original, const Placement& placement, std::string name) {
  const Yaml* as = placement.Find("as");
  if (as) name = JoinPath(names_.FolderOf(placement.where), as->Text());
  const std::string stem = name;
  // A second "lamp" becomes "lamp#2", the next "lamp#3". A name given by `as` isn't altered, so a
  // taken one throws in Add.
  for (int serial = 2; !as && names_.Has(name); ++serial) name = fmt::format("{}#{}", stem, serial);

  Unit& copy = Add(name, *original.thing, placement.where);
  names_.GiveWay(name);
  copy.original = &original;
  copy.renamed = as;
  copy.recipe = original.unplaced;
  if (copy.recipe.role) copy.recipe.role->Take("id");
  return copy;
}

void UnitCatalogue::PlaceInLocation(const Thing& backdrop, const Yaml& things) {
  const std::string folder = backdrop.source->Folder();
  int order = 0;
  for (const Yaml& item : things.Items()) {
    diagnostics_.Guard(item.Where(), [&] {
      Placement placement(item);
      Unit& named = units_[names_.Find(placement.name, placement.where)];
      // The name may match a copy made by an earlier placement. Going back to its original keeps
      // that copy's keys out of this one.
      Unit& original = *named.original;
      if (IsCharacter(original)) item.Fail("a character belongs under `roles`");
      // A thing from another folder gets a copy that goes by the same short name here.
      const bool belongsHere = original.name.starts_with(folder + "/") || original.fixedId;
      // The first placement uses the original itself, later ones get copies. If "hotel" places
      // "shared/lamp", which has no fixed id, the copy is called "hotel/lamp", and Find meets it
      // first for files directly in that folder.
      const bool isFirst = belongsHere && !original.placed && !placement.Find("as");
      const std::string shortName = std::filesystem::path(original.name).filename();
      Unit& unit = isFirst ? original : Copy(original, placement, JoinPath(folder, shortName));

      unit.wanted = unit.placed = true;
      if (placement.keys) {
        unit.overridden = unit.recipe.Apply(*placement.keys, presets_, {"at", "as", "id", "order"});
      }
      if (const Yaml* id = placement.Find("id")) unit.fixedId = id;
      if (placement.at) unit.position = PointIn(backdrop, *placement.at);
      // By default the list gives 0, 10, 20, so that an `order` of 15 fits between the second and
      // the third item.
      unit.order = placement.Find("order") ? placement.Find("order")->Int() : order;
      placement.unit = &unit;
      placements_[&things].push_back(placement);
    });
    order += kOrderStep;
  }
}

void UnitCatalogue::PlaceHeld(const Unit& holder) {
  const BehaviourRecipe* behaviour = holder.recipe.Find(EKivoBehaviourType::Holder);
  const Yaml* holds = behaviour ? behaviour->settings.Find("holds") : nullptr;
  // A list is done once, and it has its entry before the recursion below, so things that hold one
  // another don't recurse for ever. Copies of a holder that keep its `holds` share these
  // placements too.
  if (!holds || placements_.contains(holds)) return;

  std::vector<Placement>& held = placements_[holds];
  for (const Yaml& item : holds->Items()) {
    Placement placement(item);
    Unit& original = *units_[names_.Find(placement.name, placement.where)].original;
    // The keys are tried on a fresh recipe, because it isn't settled yet whether the original or a
    // copy will take them.
    UnitRecipe recipe = original.unplaced;
    const bool overrides =
        placement.keys && recipe.Apply(*placement.keys, presets_, {"at", "as", "id", "area"});
    // Holders may share a row, but one holder tells its units apart by theirs.
    const bool isTwin = std::ranges::find(held, &original, &Placement::unit) != held.end();
    // Two holders that each list a plain "coin" share one unit. One holder that lists it twice
    // gets "coin" and "coin#2".
    const bool canShare = !overrides && !original.overridden && !isTwin && !placement.Find("id");
    const bool isOriginal = !placement.Find("as") && (!original.placed || canShare);
    Unit& unit = isOriginal ? original : Copy(original, placement, original.name);

    unit.wanted = unit.placed = true;
    if (overrides) {
      unit.recipe = recipe;
      unit.overridden = true;
    }
    if (const Yaml* id = placement.Find("id")) unit.fixedId = id;
    placement.unit = &unit;
    held.push_back(placement);
    PlaceHeld(unit);
  }
}

void UnitCatalogue::AssignIds() {
  std::set<int> taken;
  for (Unit& unit : units_) {
    if (!unit.wanted) continue;
    if (unit.fixedId) diagnostics_.Guard(unit.where, [&] { unit.id = unit.fixedId->Int(); });
    // Attempts 0, 1, 2 and so on are tried until an id is new to `taken`, so of two names that
    // collide the earlier unit keeps its first choice.
    for (int attempt = 0; unit.id == 0; ++attempt) {
      const int id = IdFromName(unit.name, attempt);
      if (taken.insert(id).second) unit.id = id;
    }
  }
}

}  // namespace kivo
