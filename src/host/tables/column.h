#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kivo {

// Points at one field of a row, whichever of the four column types it has.
struct Cell {
  template <class T>
  Cell(T& value) requires(!std::is_same_v<T, Cell> && !std::is_const_v<T>) : field(&value) {}

  std::variant<int*, std::string*, std::vector<int>*, std::vector<std::string>*> field;
};

// A field of a row under the name it has in table files and in content.
struct Column {
  std::string_view name;
  Cell cell;
};

// Pairs the comma-separated `names`, which must outlive the result, with `cells`.
std::vector<Column> NameColumns(std::string_view names, std::initializer_list<Cell> cells);

}  // namespace kivo

// Lists a row's columns, in file order, for the reader, the writer and the content compiler.
#define KIVO_COLUMNS(...) \
  std::vector<Column> Columns() { return NameColumns(#__VA_ARGS__, {__VA_ARGS__}); }
