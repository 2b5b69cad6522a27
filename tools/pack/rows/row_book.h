#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/tables/tables.h"
#include "pack/rows/unit_catalogue.h"
#include "pack/sound/compile_sounds.h"

namespace kivo {

// The tables while they are being filled: turns written values into columns, names into ids, and
// hands out the ids of rows.
class RowBook {
 public:
  // Enters the sounds' rows.
  RowBook(PackContext& context, const CompiledArt& art, const UnitCatalogue& units,
          std::span<const DeclaredSound> sounds);

  // A number, a truth value, or the id of the unit or "sound.wav" that `value` names.
  int Number(const Yaml& value) const;
  // A text with each "$name" replaced by its id; a list is joined by ";".
  std::string Text(const Yaml& value) const;
  // The ids of all the units that a list of accepted units stands for.
  std::vector<int> AcceptedUnits(const Yaml& list);

  // Sets the columns that `settings` names; any other key is a mistake.
  void Fill(const std::vector<Column>& row, const RowSettings& settings);
  // Enters `row` under `id`, which must be free.
  void Add(AnyTable& table, int id, const std::vector<Column>& row, const SourceLocation& where);
  // Enters `row` under a free id from `first` to `last`, unless an equal row has one. Answers it.
  int Share(AnyTable& table, int first, int last, const std::vector<Column>& row,
            const SourceLocation& where);

  // Has CheckReferences make sure that `table` has a row `id`.
  void Expect(std::string_view table, int id, const SourceLocation& where);
  void CheckReferences(Diagnostics& diagnostics);

  Tables tables;
  const CompiledArt& art;
  const UnitCatalogue& units;

 private:
  struct Reference {
    std::string_view table;
    int id;
    SourceLocation where;
  };

  int IdOf(std::string_view name, const SourceLocation& from) const;
  void CheckColumn(std::string_view column, const Yaml& value);

  Names soundNames_;  // a sound's index is its id
  std::vector<Reference> references_;
  std::map<std::pair<const AnyTable*, int>, SourceLocation> origins_;
  std::map<std::string, int> shared_;
};

// The text of a vector column: "1.5;-2".
std::string VectorText(std::initializer_list<double> numbers);

// The path that the game looks `node` up by ("." is the root). Throws unless it has a collider.
std::string ColliderPath(const Thing& thing, const std::string& node, const SourceLocation& where);

}  // namespace kivo
