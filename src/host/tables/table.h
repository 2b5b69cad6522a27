#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "host/tables/column.h"

namespace kivo {

// A table file is missing or cannot be read. The message is one line.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A table as those see it who need not know its row class: file readers and writers.
class AnyTable {
 public:
  explicit AnyTable(std::string_view name) : name_(name) {}
  virtual ~AnyTable() = default;

  // The name of the table, of its file and of its class in that file.
  std::string_view Name() const { return name_; }
  // The resource path of its file.
  std::string Path() const;
  // The ids of the rows, in the table's order.
  virtual std::vector<int> Ids() const = 0;
  virtual bool Has(int id) const = 0;
  // The columns of the row `id`, which is added if it is new. Valid until a row is added.
  virtual std::vector<Column> Row(int id) = 0;
  virtual void Clear() = 0;

 private:
  std::string_view name_;
};

// Rows by id, in the order of their file.
template <class Item>
class Table final : public AnyTable {
 public:
  using AnyTable::AnyTable;

  std::vector<int> Ids() const override { return Dict.Keys(); }
  bool Has(int id) const override { return Dict.Contains(id); }
  std::vector<Column> Row(int id) override { return Dict[id].Columns(); }
  void Clear() override { Dict.Clear(); }

  OrderedMap<int, Item> Dict;
};

}  // namespace kivo
