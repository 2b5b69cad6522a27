/*
 * Column names are cut out of one text, as views into it, and paired with the cells by position.
 */
#include "host/tables/column.h"

#include <algorithm>

namespace kivo {

std::vector<Column> NameColumns(std::string_view names, std::initializer_list<Cell> cells) {
  constexpr std::string_view kSeparators = ", ";
  std::vector<Column> columns;
  columns.reserve(cells.size());
  for (const Cell& cell : cells) {
    // There must be a name left for each cell, since remove_prefix may not go past the end.
    names.remove_prefix(names.find_first_not_of(kSeparators));
    // No separator follows the last name, so the length is then what remains.
    const size_t length = std::min(names.find_first_of(kSeparators), names.size());
    columns.push_back({names.substr(0, length), cell});
    names.remove_prefix(length);
  }
  return columns;
}

}  // namespace kivo
