/*
 * Turns settings written in YAML into typed table rows and checks what they refer to. Fill writes
 * values into a row's columns through Number and Text, which resolve names to ids; Add or Share
 * then copies the row into `tables`. A row may refer to one that is entered later, so such ids are
 * noted by Expect, and CheckReferences must run once all rows are in. `origins_` remembers where
 * each id was taken, for Add's message and for Share's search.
 */
#include "pack/rows/row_book.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "interaction/kinds/kind_registry.h"

namespace kivo {
namespace {

constexpr std::string_view kSoundEnding = ".wav";
constexpr std::string_view kEvery = "every ";
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./";

// The columns that hold ids of another table's rows; 0 stands for none.
const std::map<std::string_view, std::string_view> kTableOfColumn = {
    {"InvalidUnitIds", "kivoUnit"},    {"TriggerAreaId", "kivoTriggerArea"},
    {"clothesId", "kivoClothes"},      {"createUnitIds", "kivoUnit"},
    {"defaultClothes", "kivoUnit"},    {"defaultHeadwear", "kivoUnit"},
    {"defaultLeftHand", "kivoUnit"},   {"defaultRightHand", "kivoUnit"},
    {"disposeUnitIds", "kivoUnit"},    {"firstEnterAudio", "localizationAudio"},
    {"kivoRoleId", "kivoRole"},        {"kivoUnitId", "kivoUnit"},
    {"roleEnterAudioId", "kivoAudio"}, {"sceneBgmId", "kivoAudio"},
    {"sceneUnits", "kivoUnit"},        {"targetUnitId", "kivoUnit"},
    {"unitAssetID", "kivoAsset"},
};

// The row's values in column order, which Share compares as text. The `id` column counts too, so
// rows that are to be shared must hold the same value there.
std::string Signature(const std::vector<Column>& row) {
  std::string signature;
  for (const Column& column : row) {
    std::visit([&](auto* field) { signature += fmt::format("{}\n", *field); }, column.cell.field);
  }
  return signature;
}

}  // namespace

std::string VectorText(std::initializer_list<double> numbers) {
  // Four decimals are kept: 1.23456 becomes 1.2346, and -0.00001 becomes 0.
  std::vector<double> rounded;
  // Adding zero turns -0 into 0.
  for (const double number : numbers) rounded.push_back(std::round(number * 1e4) / 1e4 + 0.0);
  return fmt::format("{}", fmt::join(rounded, ";"));
}

std::string ColliderPath(const Thing& thing, const std::string& node, const SourceLocation& where) {
  const std::string path = node == "." ? "" : node;
  const auto found = thing.nodes.find(path);
  if (found == thing.nodes.end()) {
    throw ContentError(where, fmt::format("{} has no node '{}'", thing.source->name, node));
  }
  if (!found->second.components.contains("collider")) {
    throw ContentError(where, fmt::format("'{}' of {} has no `hit`", node, thing.source->name));
  }
  return path;
}

RowBook::RowBook(PackContext& context, const CompiledArt& art, const UnitCatalogue& units,
                 std::span<const DeclaredSound> sounds)
    : art(art), units(units), soundNames_(context.sources, "sound") {
  for (const DeclaredSound& sound : sounds) {
    context.diagnostics.Guard(sound.where, [&] {
      // A fixed id is kept as it is, and Add throws if it is taken. A derived one moves on to the
      // next attempt until the table has no such row.
      int id = sound.id.value_or(IdFromName(sound.name, 0));
      for (int attempt = 1; !sound.id && tables.p_kivoAudio.Has(id); ++attempt) {
        id = IdFromName(sound.name, attempt);
      }
      soundNames_.Add(sound.name, id, sound.where);
      Add(tables.p_kivoAudio, id, kivoAudioItem{sound.path}.Columns(), sound.where);
    });
  }
}

int RowBook::IdOf(std::string_view name, const SourceLocation& from) const {
  // The ending chooses where to look: "door/bell.wav" is the sound "door/bell", while "door/bell"
  // is a unit.
  if (!name.ends_with(kSoundEnding)) return units.Find(name, from).id;
  name.remove_suffix(kSoundEnding.size());
  return static_cast<int>(soundNames_.Find(name, from));
}

int RowBook::Number(const Yaml& value) const {
  if (value.IsBool()) return value.Bool();
  return value.IsNumber() ? value.Int() : IdOf(value.Text(), value.Where());
}

std::string RowBook::Text(const Yaml& value) const {
  if (value.IsList()) {
    std::vector<std::string> parts;
    for (const Yaml& item : value.Items()) parts.push_back(Text(item));
    return fmt::format("{}", fmt::join(parts, ";"));
  }
  std::string text = value.Text();
  // The id put in holds no "$", so each round leaves one mark fewer. With 1234567 as the lamp's
  // id, "use $hotel/lamp;2" becomes "use 1234567;2".
  for (size_t mark; (mark = text.find('$')) != std::string::npos;) {
    const size_t end = std::min(text.find_first_not_of(kNameCharacters, mark + 1), text.size());
    const int id = IdOf(text.substr(mark + 1, end - mark - 1), value.Where());
    text.replace(mark, end - mark, std::to_string(id));
  }
  return text;
}

std::vector<int> RowBook::AcceptedUnits(const Yaml& list) {
  std::set<int> ids;
  for (const Yaml& item : OneOrMany(list)) {
    if (item.IsNumber()) {
      Expect("kivoUnit", item.Int(), item.Where());
      ids.insert(item.Int());
      continue;
    }
    const bool isEvery = item.Text().starts_with(kEvery);
    const Unit* named = isEvery ? nullptr : &units.Find(item.Text(), item.Where());
    bool any = false;
    for (const Unit& unit : units.All()) {
      // A unit renamed by `as` stands for itself alone. Any other name stands for all the wanted
      // units with the same original, so "lamp" also accepts "lamp#2".
      const bool meant = isEvery ? unit.recipe.presets.contains(item.Text().substr(kEvery.size()))
                         : named->renamed ? &unit == named
                                          : unit.original == named->original;
      if (!meant || !unit.wanted) continue;
      ids.insert(unit.id);
      any = true;
    }
    if (!any) item.Fail(fmt::format("'{}' matches nothing", item.Text()));
  }
  return {ids.begin(), ids.end()};
}

void RowBook::Fill(const std::vector<Column>& row, const RowSettings& settings) {
  for (const auto& [key, entry] : settings) {
    const auto column = std::ranges::find(row, key, &Column::name);
    if (column == row.end()) throw ContentError(entry->where, "unknown key '" + key + "'");
    const Yaml& value = entry->value;
    const auto& field = column->cell.field;
    if (auto* number = std::get_if<int*>(&field)) {
      **number = Number(value);
    } else if (auto* text = std::get_if<std::string*>(&field)) {
      **text = Text(value);
    } else if (auto* numbers = std::get_if<std::vector<int>*>(&field)) {
      (*numbers)->clear();
      // A list in the settings replaces the default instead of adding to it, and a single value
      // counts as a list of one.
      for (const Yaml& item : OneOrMany(value)) (*numbers)->push_back(Number(item));
    } else if (auto* texts = std::get_if<std::vector<std::string>*>(&field)) {
      (*texts)->clear();
      for (const Yaml& item : OneOrMany(value)) (*texts)->push_back(Text(item));
    }
    CheckColumn(column->name, value);
  }
}

// Works from the YAML value rather than the filled field, so that a message can point at the very
// item. Ids of other tables go to Expect, as their rows may not exist yet; kinds, templates and
// sprites are known by now and fail at once.
void RowBook::CheckColumn(std::string_view column, const Yaml& value) {
  if (const auto table = kTableOfColumn.find(column); table != kTableOfColumn.end()) {
    for (const Yaml& item : OneOrMany(value)) Expect(table->second, Number(item), item.Where());
  } else if (column == "behaviourID") {
    for (const Yaml& item : OneOrMany(value)) {
      if (!KindRegistry::Instance().Find(item.Int())) item.Fail("this kind has no class");
      Expect(Family::Of(item.Int())->table, item.Int(), item.Where());
    }
  } else if (column == "assetPath" || column == "sceneTemplate") {
    const auto thing = std::ranges::find(art.things, value.Text(), &Thing::path);
    if (thing == art.things.end() || thing->nodes.empty()) {
      value.Fail("there is no template '" + value.Text() + "'");
    }
  } else if (column.starts_with("puzzle") && !art.sprites.contains(value.Text())) {
    value.Fail("there is no sprite '" + value.Text() + "'");
  }
}

void RowBook::Add(AnyTable& table, int id, const std::vector<Column>& row,
                  const SourceLocation& where) {
  const auto [origin, isNew] = origins_.emplace(std::pair(&table, id), where);
  if (!isNew) {
    throw ContentError(where, fmt::format("the id {} of {} is already used at {}", id, table.Name(),
                                          origin->second.Text()));
  }
  auto source = row.begin();
  // Copies field by field, so `row` must have the table's columns in the same order and of the
  // same types; std::get throws on another type. The `id` given here replaces whatever `row` holds
  // in that column.
  for (const Column& column : table.Row(id)) {
    std::visit([&]<class T>(T* field) { *field = *std::get<T*>(source->cell.field); },
               column.cell.field);
    if (column.name == "id") *std::get<int*>(column.cell.field) = id;
    ++source;
  }
}

int RowBook::Share(AnyTable& table, int first, int last, const std::vector<Column>& row,
                   const SourceLocation& where) {
  // `first` is part of the key, so an equal row in a range that starts elsewhere gets an entry of
  // its own.
  const std::string key = fmt::format("{} {} {}", table.Name(), first, Signature(row));
  if (const auto found = shared_.find(key); found != shared_.end()) return found->second;
  // With 100 and 101 used in a range from 100 to 102 the answer is 102, as `last` is included; the
  // next different row throws. An id counts as used if Add has entered it.
  int id = first;
  while (origins_.contains({&table, id})) ++id;
  if (id > last) {
    throw ContentError(where, fmt::format("{} has no id left from {} to {}; let more things share "
                                          "equal rows",
                                          table.Name(), first, last));
  }
  Add(table, id, row, where);
  return shared_[key] = id;
}

// 0 stands for no row and isn't noted. The note keeps a view of the table's name, so that text
// must live until CheckReferences has run.
void RowBook::Expect(std::string_view table, int id, const SourceLocation& where) {
  if (id != 0) references_.push_back({table, id, where});
}

void RowBook::CheckReferences(Diagnostics& diagnostics) {
  for (const auto& [table, id, where] : references_) {
    // A missing row is reported instead of thrown, so that one run shows them all.
    if (!tables.Named(table)->Has(id)) {
      diagnostics.Report(where, fmt::format("{} has no row {}", table, id));
    }
  }
}

}  // namespace kivo
