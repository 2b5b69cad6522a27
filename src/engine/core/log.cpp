/*
 * Prints messages to stderr, led by their level, while either of two switches allows it.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace kivo {
namespace {

bool isEnabled = true;
bool isKeptOn = false;

void Write(const char* level, std::string_view message) {
  if (!isEnabled && !isKeptOn) return;
  // The length is passed because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Info(std::string_view message) { Write("info", message); }
void Log::Warning(std::string_view message) { Write("warning", message); }
void Log::Error(std::string_view message) { Write("error", message); }
void Log::SetEnabled(bool enabled) { isEnabled = enabled; }
void Log::KeepOn() { isKeptOn = true; }

}  // namespace kivo
