#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/tables/nrbf/format.h"

namespace kivo::nrbf {

// A member or an array item. Tables hold no primitive but Int32, so the others are only skipped.
struct Value {
  enum class Kind : uint8_t { Null, Int, OtherPrimitive, Reference };

  Kind kind = Kind::Null;
  int32_t number = 0;  // the Int, or the id of the object referred to
};

// What the instances of a class share.
struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> members;
  std::vector<std::optional<Primitive>> primitives;  // set for a member written without a record
};

struct Object {
  enum class Kind : uint8_t { Text, Instance, Array };

  // An instance's member of that name, or null.
  const Value* Member(std::string_view name) const;

  Kind kind = Kind::Text;
  std::string_view text;
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  // members or items
};

// The objects of a stream as plain data. Every reference resolves and none leads in a circle.
struct ObjectGraph {
  int32_t root = 0;
  std::unordered_map<int32_t, Object> objects;
};

// Parses a stream, whose bytes must outlive the result. Throws TableError if it is damaged.
ObjectGraph ReadObjectGraph(std::string_view bytes);

}  // namespace kivo::nrbf
