#pragma once

#include <concepts>
#include <source_location>
#include <type_traits>

#include "engine/core/object.h"

namespace kivo {

[[noreturn]] void ThrowEmptyHandle(const std::source_location& where);

// A weak reference that reads as empty once its target is freed. T is an Object, or an interface
// that an Object implements; it may be incomplete wherever the handle is only stored or read.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target_(target), id_(target ? IdOf(*target) : ObjectId{}) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : target_(other.Get()), id_(other.Id()) {}

  // The target, or null once it is freed.
  T* Get() const { return id_.Exists() ? target_ : nullptr; }
  explicit operator bool() const { return id_.Exists(); }
  // True while the target is neither retired nor freed.
  bool IsLive() const { return id_.IsLive(); }

  // Using an empty handle throws an error that names T.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!id_.Exists()) ThrowEmptyHandle(std::source_location::current());
    return *target_;
  }

  ObjectId Id() const { return id_; }

  // Handles are equal when they lead to the same target, or are both empty. Two ids are told
  // apart without a look at this one's target, which a search through many handles for a live one
  // need not touch.
  bool operator==(const Handle& other) const { return id_ == other.id_ || (!other && !*this); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  static ObjectId IdOf(U& target) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return static_cast<const Object&>(target).Id();
    } else {
      return dynamic_cast<const Object&>(target).Id();
    }
  }

  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace kivo
