/*
 * Measures how much the process's resident memory has grown between a "note memory" step and a
 * later "memory" condition, with the noted figure kept on the stage.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "drive/vocabulary.h"

namespace kivo {
namespace {

double ResidentMb() {
  long pages = 0, resident = 0;
  // The second number in statm counts resident pages: 25600 pages of 4096 bytes make 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void NoteMemory(Words& words, Stage& stage) {
  words.Require("memory");
  stage.notedMemoryMb = ResidentMb();
}

Finding MemoryGrowth(Words& words, Stage& stage) {
  const float most = words.TakeNumber("the megabytes");
  if (!stage.notedMemoryMb) throw ScriptError("no \"note memory\" came before");
  // Negative when memory has shrunk, which satisfies any limit from 0 up.
  const double grown = ResidentMb() - *stage.notedMemoryMb;
  return {grown <= most, fmt::format("it has grown by {:.1f} MB", grown)};
}

}  // namespace

void AddMemoryWords(Vocabulary& vocabulary) {
  vocabulary.steps.insert({"note", NoteMemory});
  vocabulary.conditions.insert({"memory", MemoryGrowth});
}

}  // namespace kivo
