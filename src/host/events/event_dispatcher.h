#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/signal.h"
#include "host/events/event.h"
#include "host/util/singleton.h"

namespace kivo {

using EventHandlerFunction = Delegate<void()>;
using DataEventHandlerFunction = Delegate<void(const CEvent&)>;

// Calls the listeners of an event at once, on the sender's stack: those that take the CEvent and
// then the plain ones, each kind in the order added and as it stood when its turn came. A listener
// ends with its owner. A fault in one ends the dispatch and reaches the sender.
class EventDispatcher {
 public:
  virtual ~EventDispatcher() = default;

  // A listener that is added twice is called twice.
  void addEventListener(EventId id, EventHandlerFunction listener);
  // One with an address hears only payloads for that address or for everybody (Payload::Address).
  void addEventListener(EventId id, DataEventHandlerFunction listener, std::uint64_t address = 0);
  // Removes the first listener that calls the same method of the same object, if there is one.
  void removeEventListener(EventId id, const EventHandlerFunction& listener);
  void removeEventListener(EventId id, const DataEventHandlerFunction& listener);

  void dispatch(EventId id) { Dispatch(id, Payload()); }
  template <class T>
  void dispatch(EventId id, T data) {
    Dispatch(id, Payload(static_cast<Payload::Travelling<T>>(std::move(data))));
  }
  // Also gives the event a name, for its listeners to read.
  template <class T>
  void dispatch(EventId id, T data, std::string_view eventName) {
    id.name = eventName;
    dispatch(id, std::move(data));
  }
  // Another name for dispatch.
  template <class... Data>
  void dispatchEvent(EventId id, Data... data) {
    dispatch(id, std::move(data)...);
  }

  // Drops every listener.
  virtual void clearEvents();

  // Keeps the listeners of an event whose owner's id `isAway` picks from hearing it, until Recall
  // puts them back in their places. For an event that they could only ignore for a while.
  template <class Pick>
  void SetAside(EventId id, Pick isAway) {
    listners_[id.value].SetAside(isAway);
    dataListners_[id.value].SetAside(isAway);
  }
  template <class Pick>
  void Recall(EventId id, Pick isBack) {
    listners_[id.value].Recall(isBack);
    dataListners_[id.value].Recall(isBack);
  }

 protected:
  template <class Signature>
  using ListenersById = std::unordered_map<int, ListenerList<Signature>>;

  void CallListeners(CEvent& event) const;

 private:
  void Dispatch(EventId id, Payload payload);

  ListenersById<void()> listners_;
  ListenersById<void(const CEvent&)> dataListners_;
};

// The game's event bus. Besides the ordinary listeners it has some that answer yes, no or nothing.
class GameEventDispatcher : public EventDispatcher, public Singleton<GameEventDispatcher> {
 public:
  using Answer = std::optional<bool>;
  using RetValEventHandlerFunction = Delegate<Answer()>;
  using RetValDataEventHandlerFunction = Delegate<Answer(const CEvent&)>;

  using EventDispatcher::addEventListener;
  using EventDispatcher::removeEventListener;
  void addEventListener(EventId id, RetValEventHandlerFunction listener);
  void addEventListener(EventId id, RetValDataEventHandlerFunction listener);
  void removeEventListener(EventId id, const RetValEventHandlerFunction& listener);
  void removeEventListener(EventId id, const RetValDataEventHandlerFunction& listener);

  // Calls all answering listeners and then the ordinary ones. True when at least one answered and
  // none said no.
  bool dispatchVal(EventId id) { return DispatchVal(id, Payload()); }
  template <class T>
  bool dispatchVal(EventId id, T data) {
    return DispatchVal(id, Payload(static_cast<Payload::Travelling<T>>(std::move(data))));
  }

  void clearEvents() override;

 private:
  bool DispatchVal(EventId id, Payload payload);

  ListenersById<Answer()> rvlistners_;
  ListenersById<Answer(const CEvent&)> rvdlistners_;
};

// The bus:
//   Events().addEventListener(EGameEvent::START_MOVE_DRAGGER, Bind(this, &Cup::OnPickedUp));
//   Events().dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, DKValue{index, true});
inline GameEventDispatcher& Events() { return GameEventDispatcher::Instance(); }

}  // namespace kivo
