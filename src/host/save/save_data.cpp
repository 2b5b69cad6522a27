/*
 * The game's profile and puzzle progress are turned into save records here and back again. Each
 * save holds one record in Datas, and loading looks at the first alone. The JSON text and the file
 * itself are dealt with elsewhere.
 */
#include "host/save/save_data.h"

#include <fmt/chrono.h>

#include <ctime>

#include "host/game_config.h"

namespace kivo {
namespace {

using Clock = std::chrono::system_clock;

std::string LocalTimeNow() {
  const std::tm now = fmt::localtime(Clock::to_time_t(Clock::now()));
  char text[32];
  // The result of strftime is the length; it is 0 when the text does not fit, which gives an empty
  // string.
  return {text, std::strftime(text, sizeof text, GameConfig::DATETIME_FORMAT, &now)};
}

// Nothing depends on the time of a save, so one that cannot be read costs no profile.
Clock::time_point ParseLocalTime(const std::string& text) {
  // With -1, mktime works out for itself whether summer time applies.
  std::tm time{.tm_isdst = -1};
  if (!strptime(text.c_str(), GameConfig::DATETIME_FORMAT, &time)) return {};
  const std::time_t seconds = std::mktime(&time);
  // The lower bound also turns away -1, by which mktime reports failure. The upper bound keeps
  // from_time_t from overflowing, as the clock may count in units much finer than seconds.
  // Whatever falls outside becomes the clock's epoch.
  const bool fits = seconds >= 0 && seconds < Clock::to_time_t(Clock::time_point::max());
  return fits ? Clock::from_time_t(seconds) : Clock::time_point();
}

}  // namespace

PlayerLocalData PlayerLocalData::CreateLocalInfo(const PlayerData& profile) {
  PlayerLocalData saved;
  saved.Datas.push_back({.SaveTime = LocalTimeNow(),
                         .dayTime = profile.dayTime,
                         .FileVersion = PlayerData::SAVE_PROFILE_VERSION,
                         .enterGameTimes = profile.enterGameTimes,
                         .bag = profile.Bag,
                         .ifFirstEnterScene = profile.ifFirstEnterScene});
  return saved;
}

std::optional<PlayerData> PlayerLocalData::LoadData() const {
  // A record equal to a default one counts as blank. The text {"Datas":[{}]} gives such a record,
  // as its missing keys stay zero, and so yields no profile.
  if (Datas.empty() || Datas.front() == PlayerSaveData()) return std::nullopt;
  const PlayerSaveData& record = Datas.front();
  return PlayerData{.SaveProfileTime = ParseLocalTime(record.SaveTime),
                    .dayTime = record.dayTime,
                    .enterGameTimes = record.enterGameTimes,
                    .ifFirstEnterScene = record.ifFirstEnterScene,
                    .Bag = record.bag};
}

PuzzleLocalData PuzzleLocalData::CreateLocalInfo(const PuzzleData& progress) {
  PuzzleLocalData saved;
  // The record is added even when there is no progress, so the file then holds one record with an
  // empty list.
  PuzzleSaveData& record = saved.Datas.emplace_back();
  for (const auto& [key, value] : progress.PuzzleValDict) record.puzzles.push_back({key, value});
  return saved;
}

PuzzleData PuzzleLocalData::LoadData() const {
  PuzzleData progress;
  if (Datas.empty()) return progress;
  // Going through the list in file order also restores the order of the keys in the map.
  for (const DSavePuzzle& step : Datas.front().puzzles) progress.PuzzleValDict[step.e] = step.v;
  return progress;
}

}  // namespace kivo
