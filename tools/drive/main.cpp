/*
 * Reads a play script, settles the options and plays it. The command line comes before the
 * script's header, and the header before the built-in defaults. The exit code tells whether the
 * play succeeded.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "drive/run.h"
#include "drive/words.h"

namespace {

namespace fs = std::filesystem;

// What the command line leaves open is the first of the header's choices.
std::string FirstOf(const std::string& given, const std::vector<std::string>& header,
                    const std::string& fallback) {
  // An empty string counts as not given. With no --lang and a header listing zh and en, zh is
  // taken.
  return !given.empty() ? given : !header.empty() ? header.front() : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  kivo::Options options{.headless = true};
  std::string file, size, language;
  fs::path shots;
  float monkeySeconds = 0;

  CLI::App app("Plays Kivo by a script of finger steps; see tests/play/README.md.", "kivo-drive");
  app.add_option("script", file, "The play script")->required();
  app.add_option("--data-dir", options.dataDir, "Saves and settings (default: a fresh folder)");
  app.add_option("--content", options.contentDir, "The compiled content");
  app.add_option("--size", size, "The window's size, as WxH");
  app.add_option("--lang", language, "The language, such as en or zh");
  app.add_option("--seed", options.seed, "The seed of the random numbers");
  app.add_option("--shots", shots, "Where pictures go (default: shots/<script> in the build)");
  app.add_option("--monkey", monkeySeconds, "After the script, play at random for these seconds");
  app.add_flag("--log", options.log, "Keep the game's log on");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a parse error too. Its exit prints the text and answers 0 for help,
    // so that ends as a success.
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  try {
    kivo::Script script = kivo::ReadScript(file);
    if (monkeySeconds > 0) {
      // Added to the last sitting, so the random play starts where the script has ended.
      script.sittings.back().lines.push_back({fmt::format("monkey {}", monkeySeconds), "--monkey"});
    }
    // The folder that holds the default content; the header's content and the pictures are found
    // relative to it.
    const fs::path build = kivo::DefaultContentDir().parent_path();
    options.language = FirstOf(language, script.languages, "en");
    options.size = kivo::ParseWindowSize(FirstOf(size, script.sizes, "1920x1080"));
    // Checked after the choice, so a malformed size from the header is refused just like one from
    // the command line.
    if (!options.size) throw kivo::ScriptError("a size is written like 1920x1080");
    if (options.contentDir.empty()) {
      options.contentDir =
          script.content.empty() ? kivo::DefaultContentDir() : build / script.content;
    }
    // For tests/play/bag.txt the pictures go to shots/bag in the build.
    if (shots.empty()) shots = build / "shots" / fs::path(file).stem();
    // A play that fails without throwing prints nothing here and shows in the exit code alone.
    return kivo::Play(script, options, shots) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
