#pragma once

#include <exception>
#include <string_view>

namespace kivo {

// Says "kivo: <message>" on stderr, even with the log off. Unlike fmt::print it never throws, so it
// can also tell of a disk that is full.
void TellOnStderr(std::string_view message);

// Says on stderr that something went wrong in our own code, even with the log off. Play goes on.
void ReportFault(std::string_view what);

// The number of faults reported since the last call. Tests and the driver fail on any.
int TakeFaultCount();

// Runs a callback so that a fault in it is reported and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(error.what());
  }
}

}  // namespace kivo
