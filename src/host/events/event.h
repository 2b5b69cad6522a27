#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"
#include "host/events/game_event.h"
#include "host/util/dk_value.h"

namespace kivo {

class EventDispatcher;

// The payload of one dispatch, which lives as long as that dispatch. An enumeration travels as its
// int, so either side may use the name or the number.
class Payload {
 public:
  template <class T>
  using Travelling = std::conditional_t<std::is_enum_v<T>, int, T>;

  Payload() = default;
  template <class T>
  explicit Payload(const T& value) : value_(&value), type_(&typeid(T)) {
    static_assert(!std::is_pointer_v<T>, "send a Handle or a std::string, not a pointer");
  }

  const std::type_info& Type() const { return *type_; }
  template <class T>
  const T* As() const {
    return *type_ == typeid(T) ? static_cast<const T*>(value_) : nullptr;
  }

 private:
  const void* value_ = nullptr;
  const std::type_info* type_ = &typeid(void);
};

// One dispatch, as its data listeners see it.
class CEvent {
 public:
  CEvent(EventId id, Payload payload, EventDispatcher& dispatcher)
      : id_(id), payload_(payload), dispatcher_(dispatcher) {}

  EventId id() const { return id_; }
  // Empty unless the event goes by a text or was sent with a name.
  std::string_view name() const { return id_.name; }
  EventDispatcher& dispatcher() const { return dispatcher_; }
  EventDispatcher& target() const { return dispatcher_; }
  // The owner of the listener that was last let through.
  ObjectId currentTarget() const { return currentTarget_; }

  // A copy of the payload; data<A, B>() is short for data<DKValue<A, B>>(). A payload of another
  // type throws an error that names the event and both types.
  template <class T, class... More>
  auto data() const {
    if constexpr (sizeof...(More) > 0) {
      return data<DKValue<T, More...>>();
    } else {
      const auto* value = payload_.As<Payload::Travelling<T>>();
      if (!value) ThrowWrongPayload(typeid(T));
      return static_cast<T>(*value);
    }
  }

  // Whether the payload is a T.
  template <class T>
  bool holds() const {
    return payload_.As<Payload::Travelling<T>>() != nullptr;
  }

  // From here on only listeners of the same object are called.
  void stopPropagation() const { stopped_ = true; }
  // From here on no listener is called.
  void stopImmediatePropagation() const { stopped_ = locked_ = true; }
  // For the dispatcher: whether a listener of this object may still be called.
  bool canBeDisptached(ObjectId target);

 private:
  [[noreturn]] void ThrowWrongPayload(const std::type_info& wanted) const;

  EventId id_;
  Payload payload_;
  EventDispatcher& dispatcher_;
  ObjectId currentTarget_;
  mutable bool stopped_ = false;
  mutable bool locked_ = false;
};

}  // namespace kivo
