#pragma once

#include <algorithm>
#include <cstdint>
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

  // What is sent to no address in particular.
  static constexpr std::uint64_t kEveryAddress = 0;

  // A listener with an address hears only what is sent to that address or to every address.
  void Add(Listener listener, std::uint64_t address = kEveryAddress) {
    Edit().push_back({std::move(listener), nextPlace_++, address});
  }

  // Removes the first equal listener, if there is one, whether it is set aside or not.
  void Remove(const Listener& listener) {
    auto& list = Edit();
    if (const auto it = std::ranges::find(list, listener, &Entry::listener); it != list.end()) {
      list.erase(it);
    } else if (const auto away = std::ranges::find(aside_, listener, &Entry::listener);
               away != aside_.end()) {
      aside_.erase(away);
    }
  }

  void Clear() {
    list_.reset();
    aside_.clear();
  }
  bool IsEmpty() const {
    return !list_ || std::ranges::none_of(*list_, [](const Entry& e) { return bool(e.listener); });
  }

  // Visits the listeners as they stand now, whatever the visits add or remove, skipping those
  // whose owner has ended, those set aside and those of other addresses. The address is looked at
  // first, as listeners of other addresses can be many and are best not touched.
  template <class Visit>
  void ForEach(Visit&& visit, std::uint64_t address = kEveryAddress) const {
    ForEachHearing(
        [address](std::uint64_t own) { return address == kEveryAddress || own == address; }, visit);
  }
  // The same, where a listener with an address is visited only if `hears` takes that address when
  // its turn comes, as a visit may change what it takes.
  template <class Hears, class Visit>
  void ForEachHearing(Hears hears, Visit&& visit) const {
    const auto snapshot = list_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      const bool addressed = entry.address != kEveryAddress;
      if ((!addressed || hears(entry.address)) && entry.listener) visit(entry.listener);
    }
  }

  // Keeps the listeners whose owner's id `isAway` picks from being visited, at no cost, until
  // Recall puts them back in their places.
  template <class Pick>
  void SetAside(Pick isAway) {
    auto& list = Edit();
    const auto away = std::ranges::stable_partition(
        list, [&](const Entry& entry) { return !isAway(entry.listener.Owner()); });
    aside_.insert(aside_.end(), away.begin(), away.end());
    list.erase(away.begin(), away.end());
    std::ranges::sort(aside_, {}, &Entry::place);
  }
  template <class Pick>
  void Recall(Pick isBack) {
    auto& list = Edit();
    const auto back = std::ranges::stable_partition(
        aside_, [&](const Entry& entry) { return !isBack(entry.listener.Owner()); });
    const auto firstBack = list.insert(list.end(), back.begin(), back.end());
    std::ranges::inplace_merge(list, firstBack, {}, &Entry::place);
    aside_.erase(back.begin(), back.end());
  }

 private:
  struct Entry {
    Listener listener;
    std::uint64_t place = 0;  // Listeners are visited in the order of this.
    std::uint64_t address = kEveryAddress;
  };
  using List = std::vector<Entry>;

  List& Edit() {
    if (!list_) list_ = std::make_shared<List>();
    if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
    std::erase_if(*list_, [](const Entry& entry) { return !entry.listener; });
    std::erase_if(aside_, [](const Entry& entry) { return !entry.listener; });
    return *list_;
  }

  std::shared_ptr<List> list_;
  List aside_;
  std::uint64_t nextPlace_ = 0;
};

// A multicast event. A fault in one listener is reported and the others still run.
template <class... Args>
class Signal : public ListenerList<void(Args...)> {
 public:
  void operator()(Args... args) const {
    this->ForEach([&](const auto& listener) { Guarded([&] { listener(args...); }); });
  }
  // Passes over the listeners of addresses that `hears` does not take at their turn.
  template <class Hears>
  void SendTo(Hears hears, Args... args) const {
    this->ForEachHearing(hears, [&](const auto& listener) { Guarded([&] { listener(args...); }); });
  }
};

}  // namespace kivo
