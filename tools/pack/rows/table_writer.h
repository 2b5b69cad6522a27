#pragma once

#include <string>

#include "host/tables/table.h"

namespace kivo {

// The bytes of the table's [MS-NRBF] file.
std::string WriteTable(AnyTable& table);

}  // namespace kivo
