#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/progress/player_data.h"
#include "host/progress/puzzle_data.h"

namespace kivo {

// The records of the save files. Their members are the keys of the JSON, in the written order.

struct PlayerSaveData {
  std::string SaveTime;
  int dayTime = 0;
  int FileVersion = 0;
  int enterGameTimes = 0;
  PuzzleBagData bag;
  int ifFirstEnterScene = 0;

  bool operator==(const PlayerSaveData&) const = default;
};

struct DSavePuzzle {
  int e = 0;  // an EPuzzleEvent
  std::string v;
};

struct PuzzleSaveData {
  std::vector<DSavePuzzle> puzzles;
};

struct KivoUnitSaveData {
  int InstanceID = 0;
  int UnitID = 0;
  int SceneID = 0;
  std::string UnitPos;
  std::string UnitRot;
  std::string UnitScale;
  int SortingOrder = 0;
  int ContainedInsID = 0;
};

// The content of one save file; an empty one stands for "nothing saved".
template <class Record>
struct SaveDataBase {
  std::vector<Record> Datas;

  // Compact JSON.
  std::string ToJson() const;
  // Reads what ToJson wrote. Unknown keys are skipped and missing ones stay zero; throws when the
  // text is not JSON or a value is of the wrong kind.
  void FromJson(std::string_view text);
};

struct PlayerLocalData : SaveDataBase<PlayerSaveData> {
  static constexpr std::string_view SAVEDATA_FILEPATH = "Player.dat";

  // The profile as a record stamped with the local time now.
  static PlayerLocalData CreateLocalInfo(const PlayerData& profile);
  // The saved profile; nothing when the record is missing or blank.
  std::optional<PlayerData> LoadData() const;
};

struct PuzzleLocalData : SaveDataBase<PuzzleSaveData> {
  static constexpr std::string_view SAVEDATA_FILEPATH = "Puzzle.dat";

  static PuzzleLocalData CreateLocalInfo(const PuzzleData& progress);
  // The saved progress; of a key that is listed twice, the later value.
  PuzzleData LoadData() const;
};

// The layout of the units, one record each.
struct QXKivoSaveData : SaveDataBase<KivoUnitSaveData> {
  static constexpr std::string_view SAVEDATA_FILEPATH = "KivoSave.dat";
};

}  // namespace kivo
