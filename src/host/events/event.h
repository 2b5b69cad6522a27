#pragma once

#include <cstdint>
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
  explicit Payload(const T& value) : value_(&value), type_(&typeid(T)), address_(AddressOf(value)) {
    static_assert(!std::is_pointer_v<T>, "send a Handle or a std::string, not a pointer");
  }

  const std::type_info& Type() const { return *type_; }
  // Whom the payload is for, when it is or starts with something that has an EventAddress, such
  // as a unit's index; else 0, for everybody.
  std::uint64_t Address() const { return address_; }
  template <class T>
  const T* As() const {
    return *type_ == typeid(T) ? static_cast<const T*>(value_) : nullptr;
  }

 private:
  template <class T>
  static std::uint64_t AddressOf(const T& value) {
    if constexpr (requires { value.EventAddress(); }) {
      return value.EventAddress();
    } else if constexpr (requires { value.key.EventAddress(); }) {
      return value.key.EventAddress();
    } else {
      return 0;
    }
  }

  const void* value_ = nullptr;
  const std::type_info* type_ = &typeid(void);
  std::uint64_t address_ = 0;
};

// One dispatch, as its data listeners see it.
class CEvent {
 public:
  CEvent(EventId id, Payload payload, EventDispatcher& dispatcher)
      : id_(id), payload_(payload), dispatcher_(dispatcher) {}

  EventId id() const { return id_; }
  std::uint64_t address() const { return payload_.Address(); }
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
