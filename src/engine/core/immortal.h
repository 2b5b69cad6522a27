#pragma once

namespace kivo {

// The process's one T, made on first use and never destroyed, so that nothing depends on the order
// in which statics die at exit.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace kivo
