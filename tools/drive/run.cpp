/*
 * Plays each sitting of a script in a forked child, one after another, and stops at the first that
 * fails. The child lays the save into the data folder, starts a Stage and plays the lines; its
 * exit status carries the result back to the parent. The sittings share one data folder, so a
 * later one finds what an earlier one stored.
 */
#include "drive/run.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drive/temporary_folder.h"
#include "drive/vocabulary.h"
#include "engine/core/fault.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

// Answers how many of the following lines to skip.
size_t PlayLine(const ScriptLine& line, Stage& stage) {
  Words words(line.text);
  if (words.Accept("unless")) {
    const bool holds = Vocabulary::Instance().Check(words, stage).holds;
    words.RequireEnd();
    return holds ? line.blockSize : 0;
  }
  Vocabulary::Instance().RunStep(words, stage);
  // A fault fails the step during which it came up, even when the step itself returned normally.
  if (TakeFaultCount() > 0) throw ScriptError("the game reported a fault");
  return 0;
}

bool PlaySitting(const Sitting& sitting, const std::string& scene, const Options& options,
                 const fs::path& shots) {
  try {
    if (!sitting.save.empty()) {
      fs::create_directories(options.dataDir);
      fs::copy(sitting.save, options.dataDir,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    Stage stage(options, scene, shots);
    if (!PlayLines(sitting.lines, stage)) return false;
  } catch (const std::exception& error) {
    fmt::print(stderr, "the game did not start: {}\n", error.what());
    return false;
  }
  // The stage is destroyed by now, so faults raised while it shut down count too.
  return TakeFaultCount() == 0;
}

bool Passed(pid_t child) {
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw ScriptError(std::strerror(errno));
  if (WIFSIGNALED(status)) fmt::print(stderr, "the game died: {}\n", strsignal(WTERMSIG(status)));
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

bool PlayLines(const std::vector<ScriptLine>& lines, Stage& stage) {
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    try {
      // Moves to the last line of a skipped block, and the loop's own step goes past it: an
      // "unless" at 4 with a block of 3 lands on 7 and goes on at 8. When PlayLine throws, the
      // line has not moved, so the message names the right one.
      line += PlayLine(*line, stage);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n  {}\n", line->place, line->text, error.what());
      Guarded([&] { stage.SavePicture("failure"); });
      return false;
    }
  }
  return true;
}

bool Play(const Script& script, Options options, const fs::path& shots) {
  std::optional<TemporaryFolder> temporary;
  if (options.dataDir.empty()) options.dataDir = temporary.emplace().path;
  for (const Sitting& sitting : script.sittings) {
    // Output still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    // std::exit does not unwind, so the temporary folder outlives the child.
    if (child == 0) {
      std::exit(PlaySitting(sitting, script.scene, options, shots) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (!Passed(child)) return false;
  }
  return true;
}

}  // namespace kivo
