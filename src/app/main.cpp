/*
 * Runs the game from options to exit status.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "app/options.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
  try {
    // Empty after --help or --version, which then end in success.
    if (const auto options = kivo::ParseOptions(argc, argv)) {
      kivo::Application application(*options);
      application.StartGame();
      application.Run();
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "kivo: {}\n", error.what());
    return EXIT_FAILURE;
  }
  // The Application is already destroyed here, so its window and sound are gone first.
  if (const int signal = kivo::CaughtStopSignal()) kivo::EndByStopSignal(signal);
  return EXIT_SUCCESS;
}
