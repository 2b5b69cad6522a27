#pragma once

#include <string_view>

#include "host/tables/table.h"

namespace kivo {

// Replaces the rows of `table` by those of its [MS-NRBF] file. Columns are matched by name: unknown
// ones are skipped, absent or null ones are left empty. If the file is damaged or holds another
// table, throws TableError and leaves `table` empty.
void ReadTable(std::string_view bytes, AnyTable& table);

}  // namespace kivo
