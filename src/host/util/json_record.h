#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace kivo {

// Reads one member of a plain record. A missing or null key leaves the member as it is; throws
// when the record is no JSON object or the value is of another kind.
template <class Json, class T>
void ReadMember(const Json& record, const char* key, T& member) {
  const auto& object = record.template get_ref<const typename Json::object_t&>();
  const auto found = object.find(key);
  if (found != object.end() && !found->second.is_null()) found->second.get_to(member);
}

// The record that a text from outside holds; nothing when it holds none.
template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
  try {
    return nlohmann::json::parse(text).get<Record>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace kivo
