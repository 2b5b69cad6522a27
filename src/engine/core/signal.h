#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/fault.h"

namespace kivo {

// Listeners in the order added. One that is added twice is listed twice. Copy-on-write, so that
// taking a snapshot to walk costs no allocation.
template <class Signature>
class ListenerList {
 public:
  using Listener = Delegate<Signature>;

  void Add(Listener listener) { Edit().push_back(std::move(listener)); }

  // Removes the first equal listener, if there is one.
  void Remove(const Listener& listener) {
    auto& list = Edit();
    if (const auto it = std::ranges::find(list, listener); it != list.end()) list.erase(it);
  }

  void Clear() { list_.reset(); }
  bool IsEmpty() const {
    return !list_ || std::ranges::none_of(*list_, [](const Listener& l) { return bool(l); });
  }

  // Visits the listeners as they stand now, whatever the visits add or remove, skipping those
  // whose owner has ended.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    const auto snapshot = list_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener) visit(listener);
    }
  }

 private:
  using List = std::vector<Listener>;

  List& Edit() {
    if (!list_) list_ = std::make_shared<List>();
    if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
    std::erase_if(*list_, [](const Listener& listener) { return !listener; });
    return *list_;
  }

  std::shared_ptr<List> list_;
};

// A multicast event. A fault in one listener is reported and the others still run.
template <class... Args>
class Signal : public ListenerList<void(Args...)> {
 public:
  void operator()(Args... args) const {
    this->ForEach([&](const auto& listener) { Guarded([&] { listener(args...); }); });
  }
};

}  // namespace kivo
