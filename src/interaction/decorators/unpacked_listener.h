#pragma once

#include <type_traits>

#include "host/events/event_dispatcher.h"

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

}  // namespace kivo
