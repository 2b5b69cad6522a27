#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "host/tables/table.h"

namespace kivo {

// A row that the caller cannot do without. A missing one throws an error that names it.
template <class Item>
const Item& RequiredRow(const Table<Item>& table, int id) {
  const Item* row = table.Dict.Find(id);
  if (!row) throw std::runtime_error(fmt::format("can't find the id {} in {}", id, table.Name()));
  return *row;
}

}  // namespace kivo
