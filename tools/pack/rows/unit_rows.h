#pragma once

#include "pack/rows/row_book.h"

namespace kivo {

// Enters the rows of every unit: its own, its asset's, its behaviours' and its character's.
void AddUnitRows(RowBook& book, Diagnostics& diagnostics);

}  // namespace kivo
