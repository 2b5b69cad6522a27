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

void ReportFault(std::string_view what) {
  Faults& faults = Immortal<Faults>();
  // A fault in per-frame code would otherwise print sixty lines a second.
  if (faults.count++ > 0 && what == faults.last) return;
  faults.last = what;
  std::fputs(fmt::format("kivo: fault in frame {}: {}\n", Time::FrameCount(), what).c_str(),
             stderr);
}

int TakeFaultCount() { return std::exchange(Immortal<Faults>().count, 0); }

}  // namespace kivo
