#pragma once

#include <string>

#include "engine/core/object.h"
#include "host/progress/puzzle_data.h"
#include "host/progress/puzzle_event.h"
#include "host/util/singleton.h"

namespace kivo {

class CEvent;

// Keeps the puzzle progress and saves it after each change, whether that comes by Set or by the
// event UPDATE_PUZZLE_EVENT_DATA.
class PuzzleManager : public Object, public Singleton<PuzzleManager> {
 public:
  static constexpr const char* VAL_TRUE = "1";
  static constexpr const char* VAL_FALSE = "0";

  PuzzleManager();

  // The key's value. A key that is new is entered as VAL_FALSE, to be written with the next save.
  std::string operator[](EPuzzleEvent key);
  void Set(EPuzzleEvent key, std::string value);

  // Takes the saved progress, or none.
  void LoadPlayerData();
  void Save2Local() const;
  // Stops following the event.
  void Dispose() { Retire(); }

  PuzzleData puzzleData;

 private:
  void OnStepReached(const CEvent& e);
};

// Whether the step has been reached.
bool PuzzleDone(EPuzzleEvent key);
// Records the step as reached and saves.
void MarkPuzzleDone(EPuzzleEvent key);

}  // namespace kivo
