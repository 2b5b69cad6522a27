#pragma once

#include "ui/panels/ui_base.h"

namespace kivo {

struct DStarPuzzle {
  Action finishHandle;  // Runs once, when the puzzle is solved; may be empty.
};

}  // namespace kivo
