#include "engine/core/fault.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace kivo {
namespace {

struct Faults {
  int count = 0;
  std::string last;
};

}  // namespace

void TellOnStderr(std::string_view message) {
  std::fprintf(stderr, "kivo: %.*s\n", static_cast<int>(message.size()), message.data());
}

void ReportFault(std::string_view what) {
  Faults& faults = Immortal<Faults>();
  // A fault in per-frame code would otherwise print sixty lines a second.
  if (faults.count++ > 0 && what == faults.last) return;
  faults.last = what;
  TellOnStderr(fmt::format("fault in frame {}: {}", Time::FrameCount(), what));
}

int TakeFaultCount() { return std::exchange(Immortal<Faults>().count, 0); }

}  // namespace kivo
