#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "interaction/kinds/behaviour_types.h"
#include "pack/rows/row_settings.h"

namespace kivo {

// A behaviour family as content names it.
struct Family {
  std::string_view key;
  EKivoBehaviourType type;
  std::string_view table;

  // Each answers null if there is no such family.
  static const Family* Named(std::string_view key);
  static const Family* Of(int behaviourId);
};

struct BehaviourRecipe {
  const Family* family = nullptr;
  const Yaml* kind = nullptr;
  RowSettings settings;
  SourceLocation where;
};

// Presets by name.
using Presets = std::map<std::string, const Yaml*>;

// All that is said about a unit: its presets, its drawing's file and its placement, laid over one
// another in that order.
struct UnitRecipe {
  // Lays the keys of `layer` over what is there, but for `others`, which are the caller's. Answers
  // whether there were any.
  bool Apply(const Yaml& layer, const Presets& known,
             std::initializer_list<std::string_view> others);

  // The outermost behaviour of a family, or null.
  const BehaviourRecipe* Find(EKivoBehaviourType family) const;

  std::vector<BehaviourRecipe> behaviours;  // innermost first
  std::optional<RowSettings> role;
  RowSettings clothes;
  RowSettings settings;  // the keys that are replaced as a whole
  std::set<std::string> presets;

 private:
  void ApplyKey(const Yaml::Entry& entry);
  void ApplyPreset(const Yaml& name, const Presets& known);
  void ApplyBehaviour(const Family& family, const Yaml& value);

  std::set<std::string> openPresets_;
};

// The items of a list, or else the value itself.
std::span<const Yaml> OneOrMany(const Yaml& value);

}  // namespace kivo
