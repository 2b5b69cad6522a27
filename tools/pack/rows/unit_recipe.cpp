/*
 * Builds a unit's recipe by laying YAML maps over one another, later ones winning. Apply walks a
 * layer in order, expands `is` through ApplyPreset, which calls Apply again for the preset's own
 * keys, and passes the other keys to ApplyKey, which sorts them into behaviours, role, clothes and
 * settings. Behaviours nest in the order in which they first appear, so the order of keys matters.
 */
#include "pack/rows/unit_recipe.h"

#include <algorithm>

namespace kivo {
namespace {

using enum EKivoBehaviourType;

// ApplyBehaviour tells families apart by their address in this array, so a family needs exactly
// one row here.
constexpr Family kFamilies[] = {
    {"dropper", Dropper, "kivoDropperBehaviour"},
    {"holder", Holder, "kivoHolderBehaviour"},
    {"dragger", Dragger, "kivoDraggerBehaviour"},
    {"placer", Placer, "kivoPlacerBehaviour"},
    {"custom", Custom, "kivoCustomBehaviour"},
    {"catcher", DropperCatcher, "kivoDropperCatcherBehaviour"},
    {"rollback", Rollback, "kivoRollbackBehaviour"},
    {"eatable", Eatable, "kivoEatableBehaviour"},
};

constexpr std::string_view kPlainKeys[] = {
    "view", "scale", "rotate", "size", "specificOrderMethod", "syncTriggers", "headwearOffsets"};

bool Among(const auto& keys, std::string_view key) {
  return std::ranges::find(keys, key) != std::end(keys);
}

bool IsFalse(const Yaml& value) { return value.IsBool() && !value.Bool(); }

}  // namespace

const Family* Family::Named(std::string_view key) {
  const Family* found = std::ranges::find(kFamilies, key, &Family::key);
  return found == std::end(kFamilies) ? nullptr : found;
}

const Family* Family::Of(int behaviourId) {
  const Family* found = std::ranges::find(kFamilies, FamilyOf(behaviourId), &Family::type);
  return found == std::end(kFamilies) ? nullptr : found;
}

// A lone value comes back as a span over the value itself, so the span must not outlive it.
std::span<const Yaml> OneOrMany(const Yaml& value) {
  return value.IsList() || value.IsNull() ? std::span(value.Items()) : std::span(&value, 1);
}

bool UnitRecipe::Apply(const Yaml& layer, const Presets& known,
                       std::initializer_list<std::string_view> others) {
  std::vector<const Yaml::Entry*> applied;
  for (const Yaml::Entry& entry : layer.Entries()) {
    if (Among(others, entry.key)) continue;
    if (entry.key == "is") {
      // With `holder: false` before `is`, a holder that the preset brings is added here and then
      // removed again by the replay below.
      for (const Yaml& name : OneOrMany(entry.value)) ApplyPreset(name, known);
      // What stands before `is` wraps first, but still overrides the presets.
      for (const Yaml::Entry* earlier : applied) ApplyKey(*earlier);
    } else {
      ApplyKey(entry);
    }
    applied.push_back(&entry);
  }
  return !applied.empty();
}

const BehaviourRecipe* UnitRecipe::Find(EKivoBehaviourType family) const {
  const auto found = std::find_if(behaviours.rbegin(), behaviours.rend(),
                                  [&](const auto& one) { return one.family->type == family; });
  return found == behaviours.rend() ? nullptr : &*found;
}

void UnitRecipe::ApplyPreset(const Yaml& name, const Presets& known) {
  const auto preset = known.find(name.Text());
  if (preset == known.end()) name.Fail("there is no preset '" + name.Text() + "'");
  // The set holds just the presets being expanded now, so a preset may be applied twice in a row
  // but not inside itself.
  if (!openPresets_.insert(name.Text()).second) name.Fail("this preset is made from itself");
  Apply(*preset->second, known, {});
  openPresets_.erase(name.Text());
  presets.insert(name.Text());
}

void UnitRecipe::ApplyKey(const Yaml::Entry& entry) {
  if (const Family* family = Family::Named(entry.key)) {
    if (family->type != Custom) return ApplyBehaviour(*family, entry.value);
    // Items are laid on in turn: `custom: [false, {kind: a}]` drops the earlier custom behaviours
    // and then adds one.
    for (const Yaml& value : OneOrMany(entry.value)) ApplyBehaviour(*family, value);
  } else if (entry.key == "role") {
    if (!role) role.emplace();
    role->Overlay(entry.value);
  } else if (entry.key == "clothes") {
    clothes.Overlay(entry.value);
  } else if (Among(kPlainKeys, entry.key)) {
    settings.Set(entry);
  } else {
    throw ContentError(entry.where, "unknown key '" + entry.key + "'");
  }
}

void UnitRecipe::ApplyBehaviour(const Family& family, const Yaml& value) {
  if (IsFalse(value)) {
    std::erase_if(behaviours, [&](const auto& one) { return one.family == &family; });
    return;
  }
  const Yaml* kind = value.IsScalar() ? &value : value.Find("kind");
  // A unit has one behaviour of each family, but one custom behaviour of each kind.
  const auto same = std::find_if(behaviours.rbegin(), behaviours.rend(), [&](const auto& one) {
    if (one.family != &family) return false;
    // Without a kind, a custom entry changes the outermost custom behaviour, whatever its kind.
    return family.type != Custom || !kind || !one.kind || one.kind->Text() == kind->Text();
  });
  // A match keeps its place in the nesting and is only changed; a new behaviour goes to the end,
  // as the outermost.
  BehaviourRecipe& behaviour = same == behaviours.rend() ? behaviours.emplace_back() : *same;
  behaviour.family = &family;
  behaviour.where = value.Where();
  if (kind) behaviour.kind = kind;
  if (value.IsMap()) behaviour.settings.Overlay(value);
  behaviour.settings.Take("kind");
}

}  // namespace kivo
