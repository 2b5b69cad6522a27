#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "pack/common/yaml.h"

namespace kivo {

// Keys and values laid over one another. It points into the YAML, which must outlive it.
class RowSettings {
 public:
  RowSettings() = default;
  explicit RowSettings(const Yaml& map) { Overlay(map); }

  void Set(const Yaml::Entry& entry) { entries_[entry.key] = &entry; }
  void Overlay(const Yaml& map) {
    for (const Yaml::Entry& entry : map.Entries()) Set(entry);
  }

  // The value of a key, or null.
  const Yaml* Find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second->value;
  }
  // The same, and the key is gone: what nobody takes is left for the columns of a row.
  const Yaml* Take(const std::string& key) {
    const Yaml* value = Find(key);
    entries_.erase(key);
    return value;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::map<std::string, const Yaml::Entry*> entries_;
};

}  // namespace kivo
