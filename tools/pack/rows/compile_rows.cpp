/*
 * Runs the whole compilation of rows: presets first, then the catalogue of units that uses them,
 * then the rows themselves, and at last the table files. Each source is handled under a guard, so
 * a mistake in one is noted and the others are still read. Table files are written only if the
 * diagnostics hold no failure at the end, so a failed run leaves no partial set of tables.
 */
#include "pack/rows/compile_rows.h"

#include <deque>

#include "app/kinds/kinds.h"
#include "pack/rows/location_rows.h"
#include "pack/rows/table_writer.h"
#include "pack/rows/unit_rows.h"

namespace kivo {
namespace {

// The files of that name, in any folder.
std::deque<Yaml> LoadAll(PackContext& context, const std::string& fileName) {
  std::deque<Yaml> files;
  for (const SourceFile* source : context.sources.WithSuffix(fileName)) {
    // The search goes by suffix, so a file such as "oldrows.yaml" would also turn up for
    // "rows.yaml".
    if (source->file.filename() != fileName) continue;
    context.diagnostics.Guard(source->Where(), [&] { files.push_back(Yaml::Load(source->file)); });
  }
  return files;
}

// A misspelt file name would otherwise leave a thing silently without its rows.
void ReportStrayFiles(PackContext& context) {
  for (const SourceFile* source : context.sources.WithSuffix(".yaml")) {
    const std::string name = source->file.filename();
    if (name == "presets.yaml" || name == "rows.yaml" || name == "sounds.yaml") continue;
    if (!context.sources.Find(source->Stem() + ".svg")) {
      context.diagnostics.Report(source->Where(), "there is no drawing of this name");
    }
  }
}

void AddPresets(Presets& presets, const Yaml& file) {
  for (const Yaml::Entry& entry : file.Entries()) {
    // The map keeps pointers into the loaded file, which must outlive it. The first preset of a
    // name stays, and a second one is an error.
    if (!presets.emplace(entry.key, &entry.value).second) {
      throw ContentError(entry.where, "there is already a preset '" + entry.key + "'");
    }
  }
}

void AddPlainRows(RowBook& book, const Yaml& rowsByTable) {
  // Rows are filled in here and handed to the book when complete, so a row with a mistake in it
  // never reaches the real tables.
  Tables drafts;
  for (const Yaml::Entry& rows : rowsByTable.Entries()) {
    AnyTable* table = book.tables.Named(rows.key);
    if (!table) throw ContentError(rows.where, "there is no table '" + rows.key + "'");
    for (const Yaml::Entry& row : rows.value.Entries()) {
      const int id = Yaml::Parse(row.key, row.where).Int();
      // The name was found in the book's tables just above, so the drafts have that table as well.
      const std::vector<Column> draft = drafts.Named(rows.key)->Row(id);
      book.Fill(draft, RowSettings(row.value));
      book.Add(*table, id, draft, row.where);
    }
  }
}

}  // namespace

std::set<const SourceFile*> CompileRows(PackContext& context, const CompiledArt& art,
                                        std::span<const DeclaredSound> sounds) {
  // Behaviour rows look up their kinds in the registry, so this has to come before any of them is
  // made.
  RegisterKinds();
  Diagnostics& diagnostics = context.diagnostics;
  ReportStrayFiles(context);

  const std::deque<Yaml> presetFiles = LoadAll(context, "presets.yaml");
  Presets presets;
  for (const Yaml& file : presetFiles) {
    diagnostics.Guard(file.Where(), [&] { AddPresets(presets, file); });
  }
  const UnitCatalogue units(context, art, presets);
  // Gathered before the rows, so that the caller gets the answer even when a row fails.
  std::set<const SourceFile*> takenAlong;
  for (const Unit& unit : units.All()) {
    if (GoesWithCharacters(unit)) takenAlong.insert(unit.thing->source);
  }
  RowBook book(context, art, units, sounds);

  // Rows with ids of their own come first; the assigned ids go round them.
  for (const Yaml& file : LoadAll(context, "rows.yaml")) {
    diagnostics.Guard(file.Where(), [&] { AddPlainRows(book, file); });
  }
  for (const Thing& thing : art.things) {
    diagnostics.Guard(thing.source->Where(), [&] {
      if (const Yaml* rows = thing.yaml.Find("rows")) AddPlainRows(book, *rows);
      if (thing.yaml.Find("location")) AddLocationRows(book, thing);
    });
  }
  AddUnitRows(book, diagnostics);

  // A row that a mistake kept out would be reported again by all that refer to it.
  if (!diagnostics.Failed()) book.CheckReferences(diagnostics);
  if (diagnostics.Failed()) return takenAlong;
  for (AnyTable* table : book.tables.All()) context.output.Write(table->Path(), WriteTable(*table));
  return takenAlong;
}

}  // namespace kivo
