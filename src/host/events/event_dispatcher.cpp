/*
 * Keeps listeners in maps keyed by the event's number and runs them before the dispatching call
 * returns. Each dispatch builds one CEvent on the stack and takes it through ForEachListener once
 * per map, so a stop requested in one list also holds in the lists after it. The payload only
 * points at the sender's value, so a listener must copy what it needs later.
 */
#include "host/events/event_dispatcher.h"

namespace kivo {
namespace {

// Visits those listeners of the event that it lets through.
template <class ListenersById, class Visit>
void ForEachListener(const ListenersById& all, CEvent& event, Visit visit) {
  const auto found = all.find(event.id().value);
  if (found == all.end()) return;
  found->second.ForEach(
      [&](const auto& listener) {
        // Asked right before each call, because the listener before may have stopped the event.
        // Asking also records this owner as the current target.
        if (event.canBeDisptached(listener.Owner())) visit(listener);
      },
      event.address());
}

}  // namespace

void EventDispatcher::addEventListener(EventId id, EventHandlerFunction listener) {
  listners_[id.value].Add(std::move(listener));
}

void EventDispatcher::addEventListener(EventId id, DataEventHandlerFunction listener,
                                       std::uint64_t address) {
  dataListners_[id.value].Add(std::move(listener), address);
}

void EventDispatcher::removeEventListener(EventId id, const EventHandlerFunction& listener) {
  // An event without listeners gets an empty list here, in which Remove finds nothing.
  listners_[id.value].Remove(listener);
}

void EventDispatcher::removeEventListener(EventId id, const DataEventHandlerFunction& listener) {
  dataListners_[id.value].Remove(listener);
}

void EventDispatcher::clearEvents() {
  listners_.clear();
  dataListners_.clear();
}

void EventDispatcher::Dispatch(EventId id, Payload payload) {
  CEvent event(id, payload, *this);
  CallListeners(event);
}

void EventDispatcher::CallListeners(CEvent& event) const {
  ForEachListener(dataListners_, event, [&](const auto& listener) { listener(event); });
  ForEachListener(listners_, event, [](const auto& listener) { listener(); });
}

void GameEventDispatcher::addEventListener(EventId id, RetValEventHandlerFunction listener) {
  rvlistners_[id.value].Add(std::move(listener));
}

void GameEventDispatcher::addEventListener(EventId id, RetValDataEventHandlerFunction listener) {
  rvdlistners_[id.value].Add(std::move(listener));
}

void GameEventDispatcher::removeEventListener(EventId id,
                                              const RetValEventHandlerFunction& listener) {
  rvlistners_[id.value].Remove(listener);
}

void GameEventDispatcher::removeEventListener(EventId id,
                                              const RetValDataEventHandlerFunction& listener) {
  rvdlistners_[id.value].Remove(listener);
}

void GameEventDispatcher::clearEvents() {
  // The ordinary maps are private to the base, so its own method has to empty them.
  EventDispatcher::clearEvents();
  rvlistners_.clear();
  rvdlistners_.clear();
}

bool GameEventDispatcher::DispatchVal(EventId id, Payload payload) {
  CEvent event(id, payload, *this);
  Answer verdict;
  const auto count = [&](Answer answer) {
    // An empty answer leaves the verdict as it is. The answers yes, nothing, no, yes take it
    // through true, true, false, false: once it is false, no later yes can raise it.
    if (answer) verdict = verdict.value_or(true) && *answer;
  };
  ForEachListener(rvdlistners_, event, [&](const auto& listener) { count(listener(event)); });
  ForEachListener(rvlistners_, event, [&](const auto& listener) { count(listener()); });
  // The ordinary listeners run even after a no, but they share the event, so a stop by an
  // answering listener carries over to them.
  CallListeners(event);
  return verdict.value_or(false);
}

}  // namespace kivo
