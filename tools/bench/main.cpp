/*
 * Reads the options, runs the tour and prints its report as JSON on stdout. Errors go to stderr
 * with a failing exit code, so a script can read the output as it is.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <span>

#include "bench/tour.h"

namespace {

constexpr const char* kUsage = R"(usage: kivo-bench [--json] [--night] [--screens]
Plays every location at 1920x1080 while a character is carried, and the hotel once more at the end
("revisited"), and prints what it costs as JSON. floor_ms, what this machine takes to clear the
screen and blend one sprite of its size over it, is the median of samples taken between the places.
  --json     on one line
  --night    plays at night
  --screens  also measures the title and the map
)";

}  // namespace

int main(int argc, char** argv) {
  bool oneLine = false;
  kivo::TourOptions options;
  for (const std::string_view word : std::span(argv + 1, argc - 1)) {
    if (word == "--json") {
      oneLine = true;
    } else if (word == "--night") {
      options.night = true;
    } else if (word == "--screens") {
      options.screens = true;
    } else {
      // Asking for help is a success and prints to stdout; an unknown word prints the same text to
      // stderr and fails. Either ends the program before the game starts.
      fmt::print(word == "--help" ? stdout : stderr, "{}", kUsage);
      return word == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
  }
  try {
    // An indent of -1 makes dump write a single line.
    fmt::print("{}\n", kivo::MeasureTour(options).dump(oneLine ? -1 : 2));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kivo-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
