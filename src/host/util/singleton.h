#pragma once

namespace kivo {

// The base of an object that exists once and is made on first use.
template <class T>
class Singleton {
 public:
  // The one T. It is never destroyed, so nothing depends on the order in which statics end.
  static T& Instance() {
    static T* const instance = new T();
    return *instance;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace kivo
