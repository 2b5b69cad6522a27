/*
 * Turns the wanted units of the catalogue into table rows. Role ids are settled for all characters
 * first, because the headwear offsets of one unit are keyed by the role ids of others. Then a
 * UnitRows object handles one unit at a time: it enters the asset, with any clothes and offsets,
 * then the role and the behaviours, and last the unit's own row, which gathers the ids of the
 * rest. Each unit runs under its own Guard, and the role table is sorted at the end.
 */
#include "pack/rows/unit_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "interaction/kinds/kind_registry.h"
#include "interaction/kinds/model_types.h"
#include "pack/rows/behaviour_rows.h"

namespace kivo {
namespace {

// A headwear offset's id is its character's id times 100 plus its asset's id above this base.
constexpr int kHeadwearAssetBase = 130000;
// The game looks an offset up for any headwear. Other assets lie where that finds none.
constexpr int kFirstPlainAsset = 100000;

using RoleIds = std::map<const Unit*, int>;

// Characters without an id of their own follow those that have one.
RoleIds AssignRoleIds(const UnitCatalogue& units, Diagnostics& diagnostics) {
  RoleIds ids;
  int last = 0;
  for (const Unit& unit : units.All()) {
    const Yaml* given = unit.wanted && unit.recipe.role ? unit.recipe.role->Find("id") : nullptr;
    if (!given) continue;
    // The right side of the assignment is evaluated first, so when Int() throws, no entry is made
    // and the loop below can still number the unit.
    diagnostics.Guard(unit.where, [&] { last = std::max(last, ids[&unit] = given->Int()); });
  }
  for (const Unit& unit : units.All()) {
    // Numbering goes on from the highest given id and fills no gaps: with 3 and 7 given, the next
    // characters get 8 and 9. With none given it starts at 1.
    if (unit.wanted && unit.recipe.role && !ids.contains(&unit)) ids[&unit] = ++last;
  }
  return ids;
}

// Enters the rows of one wanted unit. It keeps references only, so the book, the unit and the role
// ids must outlive it.
class UnitRows {
 public:
  UnitRows(RowBook& book, const Unit& unit, const RoleIds& roleIds)
      : book_(book),
        unit_(unit),
        thing_(*unit.thing),
        settings_(unit.recipe.settings),
        roleIds_(roleIds) {}

  void Add() {
    kivoUnitItem row{.unitName = unit_.name,
                     .unitType = static_cast<int>(EKivoUnitType::Normal),
                     .unitAssetID = Asset(),
                     .unitPos = VectorText({unit_.position.x, unit_.position.y}),
                     .defaultSortOrder = unit_.order};
    // The role comes before the behaviours because their rows are made with its id; 0 stands for a
    // unit without a role.
    const int roleId = unit_.recipe.role ? Role() : 0;
    for (const BehaviourRecipe& behaviour : unit_.recipe.behaviours) {
      const BehaviourIds ids = AddBehaviourRows(book_, unit_, behaviour, roleId);
      // The two lists run in parallel, innermost behaviour first, so both must grow together.
      row.behaviourID.push_back(ids.behaviour);
      row.behaviourResId.push_back(ids.result);
    }
    if (const Yaml* scale = settings_.Find("scale")) {
      const std::span<const Yaml> factors = OneOrMany(*scale);
      if (factors.empty() || factors.size() > 2) scale->Fail("expected a number or [x, y]");
      // For a single number front and back are the same item: `2` gives (2, 2, 1), and `[2, 3]`
      // gives (2, 3, 1).
      row.unitScale = VectorText({factors.front().Number(), factors.back().Number(), 1});
    }
    if (const Yaml* angle = settings_.Find("rotate")) {
      row.unitRotate = VectorText({0, 0, angle->Number()});
    }
    if (const Yaml* family = settings_.Find("specificOrderMethod")) {
      // This searches the ids gathered above, so it has to follow the behaviour loop.
      row.specificOrderMethod = OrderingBehaviour(*family, row.behaviourID);
    }
    if (const Yaml* triggers = settings_.Find("syncTriggers")) {
      row.isSyncWithCameraMove = 1;
      for (const Yaml& node : OneOrMany(*triggers)) {
        row.syncTriggers.push_back(ColliderPath(thing_, node.Text(), node.Where()));
      }
    }
    book_.Add(book_.tables.p_kivoUnit, unit_.id, row.Columns(),
              unit_.fixedId ? unit_.fixedId->Where() : unit_.where);
  }

 private:
  EKivoViewType View() const {
    const Yaml* name = settings_.Find("view");
    if (!name) return EKivoViewType::Custom;
    const auto view = EnumByName<EKivoViewType>(name->Text());
    // `Invalid` is a name of the enum too, so the lookup alone would let it through.
    if (!view || view == EKivoViewType::Invalid) name->Fail("there is no such view kind");
    return *view;
  }

  int Asset() {
    const Yaml* givenSize = settings_.Find("size");
    // FromPixels turns y upwards, which would make a height negative; the factor of -1 turns it
    // back.
    const glm::vec2 size = givenSize ? FromPixels(*givenSize) * glm::vec2(1, -1) : thing_.size;
    kivoAssetItem row{.assetType = static_cast<int>(View()),
                      .assetPath = thing_.path,
                      .assetSize = VectorText({size.x, size.y})};
    if (View() == EKivoViewType::Clothes) {
      row.clothesId = Clothes();
    } else if (unit_.recipe.clothes.begin() != unit_.recipe.clothes.end()) {
      // Without that view the clothes keys would have no row to go to, so they are refused rather
      // than dropped.
      throw ContentError(unit_.where, "`clothes` needs `view: Clothes`");
    }
    const Yaml* offsets = settings_.Find("headwearOffsets");
    if (!offsets) {
      return book_.Share(book_.tables.p_kivoAsset, kFirstPlainAsset, kHeadwearAssetBase - 1,
                         row.Columns(), unit_.where);
    }
    // The range leaves serials 1 to 99, as a serial of 100 would run into the next character's
    // block of offset ids. Asset 130007 has serial 7, and its offset for role 12 gets the id 12 *
    // 100 + 7 = 1207.
    const int id = book_.Share(book_.tables.p_kivoAsset, kHeadwearAssetBase + 1,
                               kHeadwearAssetBase + 99, row.Columns(), unit_.where);
    HeadwearOffsets(*offsets, id - kHeadwearAssetBase);
    return id;
  }

  int Clothes() {
    kivoClothesItem row{.clothesResPath = thing_.path};
    // A copy, because Take removes keys and the recipe has to stay as it is.
    RowSettings settings = unit_.recipe.clothes;
    // This must come before the sprite checks, since isDrawn looks in whatever sheet the row names
    // at that moment.
    if (const Yaml* sheet = settings.Take("clothesResPath")) row.clothesResPath = sheet->Text();
    const auto isDrawn = [&](const std::string& sprite) {
      return book_.art.sprites.contains(row.clothesResPath + "/" + sprite);
    };
    const std::pair<std::string, std::string*> sprites[] = {
        {"body", &row.body},         {"leftArm", &row.leftArm},
        {"rightArm", &row.rightArm}, {"leftLeg", &row.leftLeg},
        {"rightLeg", &row.rightLeg}, {"roleModelPic", &row.roleModelPic}};
    for (const auto& [part, sprite] : sprites) {
      // A sprite that is named must exist. One that is not named defaults to the part's own name
      // if the sheet has such a sprite, or else stays empty, which only `body` may not.
      const Yaml* given = settings.Take(part);
      if (given && !isDrawn(given->Text())) {
        given->Fail(fmt::format("there is no sprite '{}/{}'", row.clothesResPath, given->Text()));
      }
      *sprite = given ? given->Text() : isDrawn(part) ? part : "";
    }
    if (row.body.empty()) throw ContentError(unit_.where, "clothes export a sprite 'body'");
    if (row.roleModelPic.empty() && isDrawn("clothes")) row.roleModelPic = "clothes";
    // The parts were taken out above, so only the remaining keys are left to fill in.
    book_.Fill(row.Columns(), settings);
    return book_.Share(book_.tables.p_kivoClothes, 1, std::numeric_limits<int>::max(),
                       row.Columns(), unit_.where);
  }

  void HeadwearOffsets(const Yaml& offsets, int serial) {
    const auto set = [&](int roleId, const Yaml& pixels) {
      const glm::vec2 offset = FromPixels(pixels);
      book_.tables.p_kivoHeadwearOffset.Dict[roleId * 100 + serial].offset =
          VectorText({offset.x, offset.y});
    };
    // `all` goes first so that the entries for single characters overwrite it below.
    if (const Yaml* all = offsets.Find("all")) {
      for (const Unit& wearer : book_.units.All()) {
        if (roleIds_.contains(&wearer)) set(roleIds_.at(&wearer), *all);
      }
    }
    for (const Yaml::Entry& entry : offsets.Entries()) {
      if (entry.key == "all") continue;
      const Unit& named = book_.units.Find(entry.key, entry.where);
      if (!named.recipe.role) throw ContentError(entry.where, "'" + entry.key + "' has no `role`");
      for (const Unit& wearer : book_.units.All()) {
        // Copies share their `original`, so naming one character sets the offset for its whole
        // group, as far as its members have role ids.
        if (wearer.original == named.original && roleIds_.contains(&wearer)) {
          set(roleIds_.at(&wearer), entry.value);
        }
      }
    }
  }

  int Role() {
    kivoRoleItem row{.name = unit_.name, .isRealRole = 1, .kivoUnitId = unit_.id};
    book_.Fill(row.Columns(), *unit_.recipe.role);
    // The entry exists: AddUnitRows builds rows for wanted units only, and AssignRoleIds numbers
    // each of those that has a role.
    const int id = roleIds_.at(&unit_);
    book_.Add(book_.tables.p_kivoRole, id, row.Columns(), unit_.where);
    return id;
  }

  // The game asks the outermost behaviour of the named family.
  static int OrderingBehaviour(const Yaml& name, const std::vector<int>& behaviourIds) {
    const Family* family = Family::Named(name.Text());
    // Add pushes the innermost behaviour first, hence the search from the back.
    const auto id = std::find_if(behaviourIds.rbegin(), behaviourIds.rend(),
                                 [&](int one) { return Family::Of(one) == family; });
    if (id == behaviourIds.rend()) name.Fail("this thing has no " + name.Text());
    const KivoDescriptionAttribute& kind = *KindRegistry::Instance().Find(*id);
    if (!kind.ordersItself) {
      name.Fail(fmt::format("the {} kind '{}' does not order itself", family->key, kind.name));
    }
    return *id;
  }

  RowBook& book_;
  const Unit& unit_;
  const Thing& thing_;
  const RowSettings& settings_;
  const RoleIds& roleIds_;
};

}  // namespace

void AddUnitRows(RowBook& book, Diagnostics& diagnostics) {
  const RoleIds roleIds = AssignRoleIds(book.units, diagnostics);
  for (const Unit& unit : book.units.All()) {
    if (unit.wanted) diagnostics.Guard(unit.where, [&] { UnitRows(book, unit, roleIds).Add(); });
  }
  // The drawer shows the characters in the table's order.
  std::ranges::sort(book.tables.p_kivoRole.Dict, {}, [](const auto& entry) { return entry.first; });
}

}  // namespace kivo
