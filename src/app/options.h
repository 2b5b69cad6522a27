#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kivo {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// How one run of the game is set up.
struct Options {
  std::filesystem::path dataDir;       // Saves; created when missing.
  std::filesystem::path contentDir;    // What kivo-pack compiled.
  std::optional<WindowSize> size;      // Default: fits the desktop; 1920 x 1080 when headless.
  std::filesystem::path settingsFile;  // Empty: the settings as shipped.
  bool fullscreen = false;
  std::string language;  // A locale name such as "en" or "zh_CN"; empty takes the user's.
  bool log = false;      // Keeps the log on after the game has switched it off.

  // No window, no sound device, and every frame takes exactly a sixtieth of a second.
  bool headless = false;
  std::optional<std::uint32_t> seed;  // Default: another one each run; 1 when headless.
};

// Reads "WxH"; nothing when the text has another form or a side is outside 64 to 8192.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

// $XDG_DATA_HOME/kivo, or its usual stand-in below the home folder. Throws when there is no home
// folder.
std::filesystem::path DefaultDataDir();

// The folder "content" beside the running program, as in the build folder; else the one that the
// installation keeps with its other data.
std::filesystem::path DefaultContentDir();

// Reads kivo's command line. Gives nothing after answering --help or --version on stdout, and
// throws a one-line error for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace kivo
