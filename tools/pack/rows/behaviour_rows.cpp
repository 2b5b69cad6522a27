/*
 * Turns one behaviour of a unit into table rows and answers the ids of its behaviour and its
 * result. A BehaviourRow lives for a single call: it looks up the kind, takes the shorthand keys
 * out of its own copy of the settings, builds the family's row from them, and lets the row book
 * fill in the settings that are left. Hold areas are found through the nodes of the drawing, so
 * what is drawn decides the defaults. Mistakes are raised as errors that carry the place in the
 * content.
 */
#include "pack/rows/behaviour_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "interaction/kinds/kind_registry.h"

namespace kivo {
namespace {

constexpr int kDoNothingResult = 10101;
// The order matters: a result whose id has family digit 1 belongs to the first table, 2 to the
// second and 3 to the third.
constexpr std::string_view kResultTables[] = {"kivoDefaultBResult", "kivoCreateBResult",
                                              "kivoDisposeBResult"};

int AreaNamed(const Yaml& name) {
  if (name.Text() == "point") return kPointArea;
  if (name.Text() != "polygon") name.Fail("a hold area is `point` or `polygon`");
  return kPolygonArea;
}

std::vector<int> AreasNamed(const Yaml& names) {
  std::vector<int> areas;
  for (const Yaml& name : OneOrMany(names)) areas.push_back(AreaNamed(name));
  return areas;
}

// The node of a hold area, or null. Holders that move keep their hold root under "main".
const Thing::NodeFacts* AreaNode(const Thing& thing, int area, const std::string& below = "") {
  // For a polygon area and "seat" below it, this tries "holdRoot/polygon/seat" and then
  // "main/holdRoot/polygon/seat". The first that exists wins.
  for (const char* root : {"holdRoot", "main/holdRoot"}) {
    const auto node =
        thing.nodes.find(fmt::format("{}/{}{}{}", root, area == kPointArea ? "point" : "polygon",
                                     below.empty() ? "" : "/", below));
    if (node != thing.nodes.end()) return &node->second;
  }
  return nullptr;
}

bool Holds(const UnitCatalogue& units, const Unit& holder, const Unit& sought,
           std::set<const Unit*>& seen) {
  const BehaviourRecipe* behaviour = holder.recipe.Find(EKivoBehaviourType::Holder);
  const Yaml* holds = behaviour ? behaviour->settings.Find("holds") : nullptr;
  // A holder already in `seen` has been searched or is being searched, so it adds nothing new;
  // this also ends the recursion on loops that do not pass through `sought`. If a bag holds a box
  // that holds the bag, asking whether the bag holds itself goes to the box, finds the bag there
  // and answers true.
  if (!holds || !seen.insert(&holder).second) return false;
  return std::ranges::any_of(units.PlacementsOf(*holds), [&](const Placement& held) {
    return held.unit == &sought || Holds(units, *held.unit, sought, seen);
  });
}

// Makes the row of one behaviour: takes the keys that are shorthand, and fills in the rest.
class BehaviourRow {
 public:
  BehaviourRow(RowBook& book, const Unit& unit, const BehaviourRecipe& behaviour)
      : book_(book),
        unit_(unit),
        thing_(*unit.thing),
        family_(*behaviour.family),
        where_(behaviour.where),
        settings_(behaviour.settings),
        kind_(FindKind(behaviour)) {}

  BehaviourIds Add(int roleId) {
    // This comes before the row is entered, because it takes `result` out of the settings; Enter
    // would otherwise try to fill a column with it.
    const int result = Result();
    switch (family_.type) {
      case EKivoBehaviourType::Dragger:
        return {Enter(Dragger()), result};
      case EKivoBehaviourType::Placer:
        return {Enter(Placer()), result};
      case EKivoBehaviourType::Holder:
        return {Enter(Holder(roleId)), result};
      case EKivoBehaviourType::DropperCatcher:
        return {Enter(kivoDropperCatcherBehaviourItem{Collider("dropperHolderArea", "area")}),
                result};
      case EKivoBehaviourType::Custom:
        return {Enter(kivoCustomBehaviourItem{}), result};
      default:
        return {Enter(EmptyItem{}), result};
    }
  }

 private:
  // Runs while the members are being initialised, hence static: it works from the recipe alone. A
  // missing or unknown kind stops the row before anything is entered.
  static const KivoDescriptionAttribute& FindKind(const BehaviourRecipe& behaviour) {
    const Family& family = *behaviour.family;
    if (!behaviour.kind) {
      throw ContentError(behaviour.where, fmt::format("this {} needs a `kind`", family.key));
    }
    const KivoDescriptionAttribute* kind =
        KindRegistry::Instance().Find(family.type, behaviour.kind->Text());
    if (!kind) {
      behaviour.kind->Fail(fmt::format("src/app/kinds/ lists no class for the {} kind '{}'",
                                       family.key, behaviour.kind->Text()));
    }
    return *kind;
  }

  int Enter(auto row) {
    // The row builders have already taken their shorthand, so what remains is meant for columns
    // and can override the values that they set.
    book_.Fill(row.Columns(), settings_);
    const int digit = std::countr_zero(static_cast<unsigned>(family_.type));
    // The family type is a single bit, and its position gives the leading digit. Type 4 with kind
    // 3 has digit 2 and base 20300, so its ids run from 20301 to 20399. Kind values must stay
    // below 100, or they would run into the next family's ids.
    const int base = digit * 10000 + kind_.value * 100;
    const int id =
        book_.Share(*book_.tables.Named(family_.table), base + 1, base + 99, row.Columns(), where_);
    book_.tables.p_kivoBehaviour.Row(id);
    return id;
  }

  int Result() {
    const Yaml* given = settings_.Take("result");
    const int id = given ? given->Int() : kDoNothingResult;
    if (given) {
      // A digit of 0 wraps round to a huge number here, so the one comparison below refuses it
      // along with digits that are too large.
      const size_t family = FamilyDigitOf(id) - 1;
      if (family >= std::size(kResultTables)) given->Fail("this is not the id of a result");
      book_.Expect(kResultTables[family], id, given->Where());
    } else {
      book_.tables.p_kivoDefaultBResult.Row(id);
    }
    book_.tables.p_kivoBResult.Row(id);
    return id;
  }

  // The collider that `key` names; or else the node `usual` if it is drawn; or else the root.
  std::string Collider(const std::string& key, const std::string& usual) {
    if (const Yaml* given = settings_.Take(key)) {
      return ColliderPath(thing_, given->Text(), given->Where());
    }
    return ColliderPath(thing_, thing_.nodes.contains(usual) ? usual : ".", unit_.where);
  }

  kivoDraggerBehaviourItem Dragger() {
    kivoDraggerBehaviourItem row;
    std::vector<std::string> colliders;
    for (const auto& [path, node] : thing_.nodes) {
      if (node.components.contains("collider")) colliders.push_back(path);
    }
    // A balloon is dragged by whichever collider its size shows.
    if (kind_.value != static_cast<int>(EDraggerType::ChargableBalloon)) {
      // A single collider in the drawing is the obvious one to drag by. With none or several, the
      // root is used unless the key names another.
      row.DragColliderNode =
          Collider("DragColliderNode", colliders.size() == 1 ? colliders[0] : ".");
    }
    if (const Yaml* containers = settings_.Take("relatedIntVals")) {
      row.relatedIntVals = book_.AcceptedUnits(*containers);
    }
    return row;
  }

  kivoPlacerBehaviourItem Placer() {
    const Yaml* areas = settings_.Take("holdAreaType");
    // In these columns 0 means yes.
    const auto flag = [&](const char* key) {
      const Yaml* given = settings_.Take(key);
      // A missing key gives 1, the same as an explicit false.
      return given && given->Bool() ? 0 : 1;
    };
    return {.holdAreaType = areas ? AreasNamed(*areas) : std::vector{kPointArea, kPolygonArea},
            .ifClothes = flag("ifClothes"),
            .ifHeadwear = flag("ifHeadwear"),
            .ifHandheld = flag("ifHandheld"),
            .ifEatable = flag("ifEatable")};
  }

  kivoHolderBehaviourItem Holder(int roleId) {
    kivoHolderBehaviourItem row{
        .holdAreaType = HoldAreasOf(unit_), .kivoRoleId = roleId, .containedNum = -1};
    // HoldAreasOf has read this key from the unit's recipe. It is taken from the copy here so that
    // Enter does not fill the column a second time.
    settings_.Take("holdAreaType");
    // The positions are not needed here. The call is a check that fails if an area has no node in
    // the drawing.
    for (const int area : row.holdAreaType) AreaOrigin(area, unit_.where);

    kivoTriggerAreaItem trigger;
    if (const Yaml* given = settings_.Take("trigger")) {
      for (const Yaml& node : OneOrMany(*given)) {
        trigger.polygonAreas.push_back(ColliderPath(thing_, node.Text(), node.Where()));
      }
    } else if (roleId == 0) {  // things reach a character through its body, not a trigger
      trigger.polygonAreas.push_back(Collider("trigger", "trigger"));
      if (row.holdAreaType.empty()) {
        throw ContentError(unit_.where, "a holder draws holdRoot/point or holdRoot/polygon");
      }
    }
    row.TriggerAreaId = book_.Share(book_.tables.p_kivoTriggerArea, 1,
                                    std::numeric_limits<int>::max(), trigger.Columns(), where_);

    if (const Yaml* valid = settings_.Take("validUnitIds")) {
      for (const int id : book_.AcceptedUnits(*valid)) {
        row.validUnitIds.push_back(fmt::format("{};1", id));
      }
    }
    if (const Yaml* invalid = settings_.Take("InvalidUnitIds")) {
      row.InvalidUnitIds = book_.AcceptedUnits(*invalid);
    }
    if (const Yaml* holds = settings_.Take("holds")) {
      // PlacementsOf gives one level of things, so the search must follow their own `holds` to
      // find a loop that closes further down.
      if (std::set<const Unit*> seen; Holds(book_.units, unit_, unit_, seen)) {
        holds->Fail("this thing ends up holding itself");
      }
      for (const Placement& held : book_.units.PlacementsOf(*holds)) {
        row.defaultHoldedPlacers.push_back(HeldItem(held, row.holdAreaType));
      }
    }
    return row;
  }

  std::string HeldItem(const Placement& held, const std::vector<int>& areas) const {
    if (!held.unit->recipe.Find(EKivoBehaviourType::Placer)) {
      throw ContentError(held.where, "'" + held.name + "' cannot be held: it has no placer");
    }
    const bool hasPolygon = std::ranges::count(areas, kPolygonArea) > 0;
    const bool hasPoint = std::ranges::count(areas, kPointArea) > 0;
    // A given position prefers the polygon and no position prefers the point, as far as the holder
    // has them. With both areas, `at` leads to the polygon and its absence to the point; an
    // explicit `area` overrides this.
    int area = hasPolygon && (held.at || !hasPoint) ? kPolygonArea : kPointArea;
    if (const Yaml* given = held.Find("area")) area = AreaNamed(*given);
    const glm::vec2 origin = AreaOrigin(area, held.where);
    // Stored relative to the area's node: a place at (1.5, 2) in an area at (1, 0.5) becomes (0.5,
    // 1.5). Without `at` the thing sits on the node itself.
    const glm::vec2 local = held.at ? PointIn(thing_, *held.at) - origin : glm::vec2(0);
    return fmt::format("{}:{}|{}", held.unit->id, area, VectorText({local.x, local.y, 0}));
  }

  // Where the node is that takes the units of a hold area.
  glm::vec2 AreaOrigin(int area, const SourceLocation& where) const {
    const std::string name = area == kPointArea ? "point" : "polygon";
    // Looked up but not taken, since `pointRoot` and `polygonRoot` are columns too and Enter still
    // has to fill them.
    const Yaml* given = settings_.Find(name + "Root");
    const std::string below = given ? given->Text() : "";
    const Thing::NodeFacts* node = AreaNode(thing_, area, below);
    if (!node) {
      throw ContentError(
          given ? given->Where() : where,
          fmt::format("{} has no node 'holdRoot/{}/{}'", thing_.source->name, name, below));
    }
    return node->position;
  }

  RowBook& book_;
  const Unit& unit_;
  const Thing& thing_;
  const Family& family_;
  const SourceLocation& where_;
  RowSettings settings_;
  const KivoDescriptionAttribute& kind_;
};

}  // namespace

BehaviourIds AddBehaviourRows(RowBook& book, const Unit& unit, const BehaviourRecipe& behaviour,
                              int roleId) {
  return BehaviourRow(book, unit, behaviour).Add(roleId);
}

// The unit must have a holder, as the lookup is not checked. A `holdAreaType` in the settings wins
// and keeps its own order; otherwise the areas found in the drawing are listed, polygon first. The
// answer is empty when neither is drawn.
std::vector<int> HoldAreasOf(const Unit& unit) {
  const RowSettings& settings = unit.recipe.Find(EKivoBehaviourType::Holder)->settings;
  if (const Yaml* given = settings.Find("holdAreaType")) return AreasNamed(*given);
  std::vector<int> areas;
  for (const int area : {kPolygonArea, kPointArea}) {
    if (AreaNode(*unit.thing, area)) areas.push_back(area);
  }
  return areas;
}

}  // namespace kivo
