#pragma once

#include <type_traits>

#include "host/events/event_dispatcher.h"
#include "interaction/units/kivo_index.h"

namespace kivo {

// Calls `handler` with the members of the event's payload, which is one value or a DKValue.
template <class... Members, class Handler>
auto UnpackPayload(const CEvent& event, const Handler& handler) {
  auto data = event.data<Members...>();
  if constexpr (sizeof...(Members) == 1) {
    return handler(data);
  } else if constexpr (sizeof...(Members) == 2) {
    return handler(data.key, data.value);
  } else if constexpr (sizeof...(Members) == 3) {
    return handler(data.key, data.value1, data.value2);
  } else if constexpr (sizeof...(Members) == 4) {
    return handler(data.key, data.value1, data.value2, data.value3);
  } else {
    return handler(data.key, data.value1, data.value2, data.value3, data.value4);
  }
}

// Subscribes a handler whose parameters are the members of the payload; or none, to ignore the
// payload; or the CEvent. It may answer an optional bool.
template <class Result, class... Args>
void ListenUnpacked(const Object* owner, EventId id, Delegate<Result(Args...)> handler) {
  if constexpr ((std::is_same_v<Args, const CEvent&> && ...)) {
    Events().addEventListener(id, std::move(handler));
  } else {
    Events().addEventListener(id, Bind(owner, [handler](const CEvent& event) {
                                return UnpackPayload<std::decay_t<Args>...>(event, handler);
                              }));
  }
}

// The same for a handler that takes a unit's index first and then the payload's other members,
// and that hears only events for that unit.
template <class... Args>
void ListenAddressed(const Object* owner, EventId id, KivoIndex unit,
                     Delegate<void(Args...)> handler) {
  const auto forUnit = [unit, handler](KivoIndex index, Args... args) {
    if (index == unit) handler(args...);
  };
  const auto unpack = [forUnit](const CEvent& event) {
    UnpackPayload<KivoIndex, std::decay_t<Args>...>(event, forUnit);
  };
  Events().addEventListener(id, Bind(owner, unpack), unit.EventAddress());
}

}  // namespace kivo
