/*
 * Save containers become JSON text and are read back from it. ToJson puts the records under the
 * one key "Datas", and the library calls the to_json overloads for them and for what they contain.
 * FromJson parses with a limit on depth and then fills the records by the matching from_json
 * overloads. The ordered JSON type keeps keys as they were inserted, so the order of the
 * assignments in to_json is the order in the file.
 */
#include <stdexcept>
#include <string>

#include "host/save/save_data.h"
#include "host/util/json_record.h"

namespace kivo {

using SaveJson = nlohmann::ordered_json;

// No record nests more than a few levels. Far deeper nesting is damage, and the parser copies
// such a value by recursion, so it would overflow the stack before it could be told.
constexpr int kDeepestNesting = 64;

// The parser calls back as it meets each value, so the exception ends the parse as soon as the
// limit is passed, before the deeper levels are built.
static SaveJson ParseShallow(std::string_view text) {
  return SaveJson::parse(text, [](int depth, SaveJson::parse_event_t event, const SaveJson&) {
    const bool opens = event == SaveJson::parse_event_t::object_start ||
                       event == SaveJson::parse_event_t::array_start;
    // The outermost value opens at depth 0, so 64 levels pass and the 65th throws. A puzzle file
    // reaches depth 4: the object, Datas, a record, puzzles, a step.
    if (opens && depth >= kDeepestNesting) {
      throw std::runtime_error("it nests deeper than " + std::to_string(kDeepestNesting));
    }
    // Keeps the value; false would drop it from the result.
    return true;
  });
}

// The JSON library finds these by argument-dependent lookup, so they stand in the records' own
// namespace.

static void to_json(SaveJson& json, const PuzzleBagData& bag) {
  json["BagUnitIds"] = bag.BagUnitIds;
}

static void from_json(const SaveJson& json, PuzzleBagData& bag) {
  ReadMember(json, "BagUnitIds", bag.BagUnitIds);
}

// The keys are the file format: renaming one makes files already written lose that value on load.
static void to_json(SaveJson& json, const PlayerSaveData& record) {
  json["SaveTime"] = record.SaveTime;
  json["dayTime"] = record.dayTime;
  json["FileVersion"] = record.FileVersion;
  json["enterGameTimes"] = record.enterGameTimes;
  json["bag"] = record.bag;
  json["ifFirstEnterScene"] = record.ifFirstEnterScene;
}

// Each key must be spelled as in to_json. A mismatch raises no error: the key counts as missing
// and the member keeps its default.
static void from_json(const SaveJson& json, PlayerSaveData& record) {
  ReadMember(json, "SaveTime", record.SaveTime);
  ReadMember(json, "dayTime", record.dayTime);
  ReadMember(json, "FileVersion", record.FileVersion);
  ReadMember(json, "enterGameTimes", record.enterGameTimes);
  ReadMember(json, "bag", record.bag);
  ReadMember(json, "ifFirstEnterScene", record.ifFirstEnterScene);
}

static void to_json(SaveJson& json, const DSavePuzzle& step) {
  json["e"] = step.e;
  json["v"] = step.v;
}

static void from_json(const SaveJson& json, DSavePuzzle& step) {
  ReadMember(json, "e", step.e);
  ReadMember(json, "v", step.v);
}

static void to_json(SaveJson& json, const PuzzleSaveData& record) {
  // The library turns the vector into an array and calls the DSavePuzzle overload for each step.
  json["puzzles"] = record.puzzles;
}

static void from_json(const SaveJson& json, PuzzleSaveData& record) {
  ReadMember(json, "puzzles", record.puzzles);
}

static void to_json(SaveJson& json, const KivoUnitSaveData& record) {
  json["InstanceID"] = record.InstanceID;
  json["UnitID"] = record.UnitID;
  json["SceneID"] = record.SceneID;
  json["UnitPos"] = record.UnitPos;
  json["UnitRot"] = record.UnitRot;
  json["UnitScale"] = record.UnitScale;
  json["SortingOrder"] = record.SortingOrder;
  json["ContainedInsID"] = record.ContainedInsID;
}

static void from_json(const SaveJson& json, KivoUnitSaveData& record) {
  ReadMember(json, "InstanceID", record.InstanceID);
  ReadMember(json, "UnitID", record.UnitID);
  ReadMember(json, "SceneID", record.SceneID);
  ReadMember(json, "UnitPos", record.UnitPos);
  ReadMember(json, "UnitRot", record.UnitRot);
  ReadMember(json, "UnitScale", record.UnitScale);
  ReadMember(json, "SortingOrder", record.SortingOrder);
  ReadMember(json, "ContainedInsID", record.ContainedInsID);
}

template <class Record>
std::string SaveDataBase<Record>::ToJson() const {
  SaveJson json;
  // One step with e 3 and v "1" comes out as {"Datas":[{"puzzles":[{"e":3,"v":"1"}]}]}, and an
  // empty container as {"Datas":[]}.
  json["Datas"] = Datas;
  // Throws when a string is not valid UTF-8.
  return json.dump();
}

template <class Record>
void SaveDataBase<Record>::FromJson(std::string_view text) {
  ReadMember(ParseShallow(text), "Datas", Datas);
}

// The template bodies stand in this source file, so a new record type needs its own line here, or
// its ToJson and FromJson will not link.
template struct SaveDataBase<PlayerSaveData>;
template struct SaveDataBase<PuzzleSaveData>;
template struct SaveDataBase<KivoUnitSaveData>;

}  // namespace kivo
