#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "pack/common/pack_context.h"
#include "pack/common/thing.h"
#include "pack/rows/names.h"
#include "pack/rows/unit_recipe.h"

namespace kivo {

// One row of the unit table, before it is written.
struct Unit {
  std::string name;
  const Thing* thing = nullptr;
  Unit* original = nullptr;  // what it is a copy of, or itself
  UnitRecipe recipe;
  UnitRecipe unplaced;  // an original's recipe before any placement; copies start from it
  SourceLocation where;
  const Yaml* fixedId = nullptr;
  int id = 0;

  bool wanted = false;      // it has rows of its own or is placed; most panels and effects are not
  bool placed = false;      // a placement has taken it, so the next one needs a copy
  bool overridden = false;  // by that placement
  bool renamed = false;     // a copy that `as` names, so its name means this one alone

  glm::vec2 position{0};  // in its location
  int order = 0;
};

// An item of a location's `things` or of a holder's `holds`: `name`, `name: <at>` or `name: {...}`.
struct Placement {
  explicit Placement(const Yaml& item);

  // The value of one of its keys, or null.
  const Yaml* Find(std::string_view key) const;

  std::string name;
  SourceLocation where;
  const Yaml* keys = nullptr;
  const Yaml* at = nullptr;
  Unit* unit = nullptr;
};

// Every unit of the content, with its id: the drawings, their variants and the copies that
// placements need. It is complete before any row is written, so rows may name any unit.
class UnitCatalogue {
 public:
  UnitCatalogue(PackContext& context, const CompiledArt& art, const Presets& presets);

  const std::deque<Unit>& All() const { return units_; }
  // The unit that `name` means in the file at `from`. Throws if there is none.
  const Unit& Find(std::string_view name, const SourceLocation& from) const;
  // The placements of a `things` or `holds` list, less those that were reported as mistakes.
  const std::vector<Placement>& PlacementsOf(const Yaml& list) const;

 private:
  Unit& Add(const std::string& name, const Thing& thing, const SourceLocation& where);
  void AddThing(const Thing& thing);
  void PlaceInLocation(const Thing& backdrop, const Yaml& things);
  void PlaceHeld(const Unit& holder);
  Unit& Copy(Unit& original, const Placement& placement, std::string name);
  void AssignIds();

  Diagnostics& diagnostics_;
  const Presets& presets_;
  Names names_;
  std::deque<Unit> units_;
  std::map<const Yaml*, std::vector<Placement>> placements_;
};

// Converts `[x, y]` in pixels, y down, to units, y up.
glm::vec2 FromPixels(const Yaml& pair);
// An `at` in the frame of a drawing: a pair of pixels, or the path of one of its nodes.
glm::vec2 PointIn(const Thing& drawing, const Yaml& at);
// Whether a unit is a character of the drawer, not a dummy or a thing.
bool IsCharacter(const Unit& unit);
// Whether characters can take a unit with them, in a hand, on the head or as clothes.
bool GoesWithCharacters(const Unit& unit);

}  // namespace kivo
