#pragma once

#include "pack/rows/row_book.h"

namespace kivo {

// Enters the scene row, and the voice row, of a backdrop whose file has a `location`.
void AddLocationRows(RowBook& book, const Thing& backdrop);

}  // namespace kivo
