#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace kivo {

// A plain callback with no owner. Whoever keeps one must itself end with what it captures.
using Action = std::function<void()>;

// The bytes of a pointer to a member function, which C++ can compare only within one class.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Signature>
class Delegate;

// A callback that belongs to an Object and does nothing once that is retired. Made by Bind.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(Handle<const Object> owner, Function function, MethodKey method = {})
      : owner_(owner),
        method_(method),
        function_(std::make_shared<const Function>(std::move(function))) {}

  // True when set and its owner is live.
  explicit operator bool() const { return owner_.IsLive(); }
  ObjectId Owner() const { return owner_.Id(); }

  // Calls it, or answers Result() when it is unset or has ended.
  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto function = function_;  // The call may overwrite or destroy this delegate.
    return (*function)(std::forward<Args>(args)...);
  }

  // The same method of the same object, or copies of one bound lambda.
  bool operator==(const Delegate& other) const {
    if (method_ == MethodKey{}) return function_ == other.function_;
    return Owner() == other.Owner() && method_ == other.method_;
  }

 private:
  Handle<const Object> owner_;
  MethodKey method_{};
  std::shared_ptr<const Function> function_;
};

// Binds a method to its object: Bind(this, &Lamp::OnClick).
template <class Owner, class Class, class Result, class... Args>
Delegate<Result(Args...)> Bind(Owner* owner, Result (Class::*method)(Args...)) {
  MethodKey key{};
  static_assert(sizeof method <= sizeof key);
  std::memcpy(key.data(), &method, sizeof method);
  Class* const target = owner;
  return {owner, [=](Args... args) { return (target->*method)(std::forward<Args>(args)...); }, key};
}

// Binds a lambda to the object whose life it depends on: Bind(this, [this] { ... }).
template <class Lambda>
requires(!std::is_member_function_pointer_v<Lambda>) auto Bind(const Object* owner, Lambda lambda) {
  return [owner]<class Signature>(std::function<Signature> function) {
    return Delegate<Signature>(owner, std::move(function));
  }(std::function(std::move(lambda)));
}

}  // namespace kivo
