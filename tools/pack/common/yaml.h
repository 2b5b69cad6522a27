#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/common/diagnostics.h"

namespace kivo {

// A YAML value that knows where it was written. Plain data: copy it, share it between threads.
// Every accessor throws a ContentError, with that place, when the value is of another kind.
class Yaml {
 public:
  struct Entry;

  // Reads a file. A key given twice in one map is a mistake.
  static Yaml Load(const std::filesystem::path& file);
  // Reads text whose first line stands at `start`.
  static Yaml Parse(const std::string& text, const SourceLocation& start);

  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsScalar() const { return kind_ == Kind::kScalar; }
  bool IsList() const { return kind_ == Kind::kList; }
  bool IsMap() const { return kind_ == Kind::kMap; }
  // Whether this is a scalar written without quotes that reads as a number / as true or false.
  bool IsNumber() const;
  bool IsBool() const;

  const std::string& Text() const;
  int Int() const;
  double Number() const;
  bool Bool() const;
  // The items of a list; null counts as an empty one.
  const std::vector<Yaml>& Items() const;
  // The entries of a map in written order; null counts as an empty one.
  const std::vector<Entry>& Entries() const;

  // The value of a map's key, or nullptr.
  const Yaml* Find(std::string_view key) const;
  // The value of a key that must be there.
  const Yaml& At(std::string_view key) const;
  // Fails at the first key of this map that is not among `known`.
  void ExpectKeys(std::span<const std::string_view> known) const;
  void ExpectKeys(std::initializer_list<std::string_view> known) const;

  const SourceLocation& Where() const { return where_; }
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  friend class YamlReader;
  enum class Kind { kNull, kScalar, kList, kMap };

  Kind kind_ = Kind::kNull;
  bool quoted_ = false;
  std::string text_;
  std::vector<Yaml> items_;
  std::vector<Entry> entries_;
  SourceLocation where_;
};

struct Yaml::Entry {
  std::string key;
  SourceLocation where;  // of the key
  Yaml value;
};

}  // namespace kivo
