/*
 * Puzzle steps are kept as strings under integer keys. New values arrive from the event
 * dispatcher, by OnStepReached, or from MarkPuzzleDone, and both go through Set, which writes the
 * whole progress to disk at once. PuzzleDone reads by operator[], so asking about an unknown step
 * also enters it in the map.
 */
#include "host/progress/puzzle_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "host/events/event_dispatcher.h"
#include "host/save/save_data_handler.h"

namespace kivo {

PuzzleManager::PuzzleManager() {
  Events().addEventListener(HVGameEvent::UPDATE_PUZZLE_EVENT_DATA,
                            Bind(this, &PuzzleManager::OnStepReached));
}

std::string PuzzleManager::operator[](EPuzzleEvent key) {
  const int number = static_cast<int>(key);
  auto& values = puzzleData.PuzzleValDict;
  if (!values.Contains(number)) values[number] = std::string(VAL_FALSE);
  return values[number];
}

void PuzzleManager::Set(EPuzzleEvent key, std::string value) {
  puzzleData.PuzzleValDict[static_cast<int>(key)] = std::move(value);
  Save2Local();
}

void PuzzleManager::LoadPlayerData() {
  const auto saved = PuzzleSaveDataHandlerImpl::Instance().LoadDataFromFile();
  // Replaces the whole map, so steps entered before the load are dropped from memory.
  puzzleData = saved ? saved->LoadData() : PuzzleData();
}

void PuzzleManager::Save2Local() const {
  PuzzleSaveDataHandlerImpl::Instance().SaveToFile(PuzzleLocalData::CreateLocalInfo(puzzleData));
}

void PuzzleManager::OnStepReached(const CEvent& e) {
  // Whoever sends the event must attach an int and a string, in this order.
  const auto [key, value] = e.data<int, std::string>();
  Log::Error(fmt::format("数据保存 {} {}", key, value));
  Set(static_cast<EPuzzleEvent>(key), value);
}

bool PuzzleDone(EPuzzleEvent key) {
  return PuzzleManager::Instance()[key] == PuzzleManager::VAL_TRUE;
}

void MarkPuzzleDone(EPuzzleEvent key) {
  PuzzleManager::Instance().Set(key, PuzzleManager::VAL_TRUE);
}

}  // namespace kivo
