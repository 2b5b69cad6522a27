#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace kivo {

// A small map that is walked in insertion order. Lookup is linear, which suits the few hundred
// entries that any of ours holds. Walk a copy (or Keys or Values) if the walk may change it.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // The value under a key, or null.
  Value* Find(const Key& key) { return FindIn(entries_, key); }
  const Value* Find(const Key& key) const { return FindIn(entries_, key); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // A copy of the value under a key, or Value().
  Value Get(const Key& key) const {
    const Value* value = Find(key);
    return value ? *value : Value();
  }

  // The value under a key, which is appended with Value() when absent.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value()).second;
  }

  // Returns whether the key was there.
  bool Remove(const Key& key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { entries_.clear(); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  static auto* FindIn(auto& entries, const Key& key) {
    const auto it = std::ranges::find(entries, key, &Entry::first);
    return it == entries.end() ? nullptr : &it->second;
  }

  std::vector<Entry> entries_;
};

}  // namespace kivo
