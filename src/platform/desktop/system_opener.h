#pragma once

#include <string>

namespace kivo {

// Shows an address in the program that the desktop has for it, without waiting. The address is
// handed over as one argument, never through a shell. A failure is told on stderr.
void OpenWithSystem(const std::string& url);

}  // namespace kivo
