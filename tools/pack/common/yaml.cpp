/*
 * Parses YAML text into plain values that remember their source lines. Load reads a file and hands
 * it to Parse, where YamlReader converts the library's node tree recursively. The accessors check
 * the kind on each call and fail with the value's own place, so callers needn't test first.
 */
#include "pack/common/yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "pack/common/files.h"
#include "pack/common/text.h"

namespace kivo {

// Copies the parser's tree into plain values.
class YamlReader {
 public:
  explicit YamlReader(const SourceLocation& start) : start_(start) {}

  Yaml Read(const std::string& text) const {
    try {
      return Convert(YAML::Load(text), start_, 0);
    } catch (const YAML::Exception& error) {
      throw ContentError(Place(error.mark), error.msg);
    }
  }

 private:
  // An alias may point to a value that encloses it, which would recurse without end. Honest
  // nesting deeper than this is turned down too.
  static constexpr int kMaxDepth = 64;

  SourceLocation Place(const YAML::Mark& mark) const {
    return {start_.file, start_.line + std::max(mark.line, 0)};
  }

  // An empty value has no place of its own, so it takes that of its `owner`.
  Yaml Convert(const YAML::Node& node, const SourceLocation& owner, int depth) const {
    if (depth > kMaxDepth) throw ContentError(owner, "this value contains itself");
    Yaml value;
    value.where_ = node.IsNull() ? owner : Place(node.Mark());
    if (node.IsScalar()) {
      value.kind_ = Yaml::Kind::kScalar;
      value.text_ = node.Scalar();
      // The parser tags quoted scalars "!" and plain ones "?".
      value.quoted_ = node.Tag() == "!";
    } else if (node.IsSequence()) {
      value.kind_ = Yaml::Kind::kList;
      for (const YAML::Node& item : node) {
        value.items_.push_back(Convert(item, value.where_, depth + 1));
      }
    } else if (node.IsMap()) {
      value.kind_ = Yaml::Kind::kMap;
      for (const auto& entry : node) {
        const SourceLocation where = Place(entry.first.Mark());
        if (!entry.first.IsScalar()) throw ContentError(where, "a key must be plain text");
        const std::string& key = entry.first.Scalar();
        // Looks through the entries so far, as the parser itself lets repeated keys pass.
        if (value.Find(key)) throw ContentError(where, "the key '" + key + "' is given twice");
        value.entries_.push_back({key, where, Convert(entry.second, where, depth + 1)});
      }
    }
    return value;
  }

  SourceLocation start_;
};

Yaml Yaml::Load(const std::filesystem::path& file) {
  return Parse(ReadBytes(file), {file.string(), 1});
}

Yaml Yaml::Parse(const std::string& text, const SourceLocation& start) {
  return YamlReader(start).Read(text);
}

bool Yaml::IsNumber() const { return IsScalar() && !quoted_ && ToNumber(text_); }

bool Yaml::IsBool() const {
  return IsScalar() && !quoted_ && (text_ == "true" || text_ == "false");
}

const std::string& Yaml::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

int Yaml::Int() const {
  // Goes by value, not spelling: "3.0" and "1e3" pass as 3 and 1000. The range check must come
  // before the cast, which is undefined for a double that doesn't fit.
  const double number = Number();
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number, not '" + text_ + "'");
  }
  return static_cast<int>(number);
}

double Yaml::Number() const {
  // Unlike IsNumber, this also takes quoted text, so "5" in quotes reads as 5.
  const std::optional<double> number = ToNumber(Text());
  if (!number) Fail("expected a number, not '" + text_ + "'");
  return *number;
}

bool Yaml::Bool() const {
  if (!IsBool()) Fail("expected true or false");
  return text_ == "true";
}

const std::vector<Yaml>& Yaml::Items() const {
  // A null value's list was never filled, so returning it gives the empty one.
  if (!IsList() && !IsNull()) Fail("expected a list");
  return items_;
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected keys and values");
  return entries_;
}

const Yaml* Yaml::Find(std::string_view key) const {
  // Entries() fails on scalars and lists, so nullptr means only that a map or null lacks the key.
  const auto found = std::ranges::find(Entries(), key, &Entry::key);
  return found == entries_.end() ? nullptr : &found->value;
}

const Yaml& Yaml::At(std::string_view key) const {
  const Yaml* value = Find(key);
  if (!value) Fail("the key '" + std::string(key) + "' is missing");
  return *value;
}

void Yaml::ExpectKeys(std::span<const std::string_view> known) const {
  for (const Entry& entry : Entries()) {
    if (std::ranges::find(known, entry.key) == known.end()) {
      // Points at the key itself rather than at the start of the map.
      throw ContentError(entry.where, "unknown key '" + entry.key + "'");
    }
  }
}

void Yaml::ExpectKeys(std::initializer_list<std::string_view> known) const {
  ExpectKeys(std::span(known.begin(), known.size()));
}

void Yaml::Fail(const std::string& reason) const { throw ContentError(where_, reason); }

}  // namespace kivo
