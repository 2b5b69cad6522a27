/*
 * Turns the command line into Options, filling what was not given from the environment, the
 * account and the program's own place. Content and settings defaults go in before parsing, so a
 * flag overwrites them; the data folder is worked out afterwards, and only when needed. Bad input
 * leaves as a one-line runtime_error.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace kivo {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The whole text must be the number: for "720p" reading stops at the p, so it is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (side < kSmallestSide || side > kLargestSide) return std::nullopt;
  return side;
}

std::filesystem::path FolderFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives an empty path, which is not absolute, so callers treat unset, empty
  // and relative alike.
  return value ? value : "";
}

// $HOME, or else the account's own from the password database; never a relative one, which would
// put the saves wherever the game was started.
std::optional<std::filesystem::path> HomeFolder() {
  const std::filesystem::path home = FolderFromEnvironment("HOME");
  if (home.is_absolute()) return home;
  // Null when the account has no entry, as can happen in a container.
  const passwd* account = getpwuid(getuid());
  if (!account || !account->pw_dir) return std::nullopt;
  const std::filesystem::path accountHome = account->pw_dir;
  if (!accountHome.is_absolute()) return std::nullopt;
  return accountHome;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  // Splits at the first x: "1280x720" gives 1280 and 720, while "800x600x2" leaves "600x2", which
  // ParseSide refuses.
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::filesystem::path DefaultDataDir() {
  const std::filesystem::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / "kivo";
  const std::optional<std::filesystem::path> home = HomeFolder();
  if (!home) {
    throw std::runtime_error(
        "there is no home folder to keep progress in; name one with --data-dir");
  }
  return *home / ".local/share/kivo";
}

std::filesystem::path DefaultContentDir() {
  // The link leads to the running program itself, so the content is found whatever folder the game
  // was started from.
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::error_code ignored;
  if (std::filesystem::exists(program / "content", ignored)) return program / "content";
  // lexically_normal folds any ".." by text alone, without needing the folder to exist.
  return (program / KIVO_INSTALLED_DATA / "content").lexically_normal();
}

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options{.contentDir = DefaultContentDir()};
  const auto ownSettings = options.contentDir.parent_path() / "settings.conf";
  if (std::filesystem::exists(ownSettings)) options.settingsFile = ownSettings;
  std::optional<std::string> size;

  CLI::App app("Kivo, a touch role-play game for young children.", "kivo");
  app.set_version_flag("--version", "kivo " KIVO_VERSION);
  app.add_option("--data-dir", options.dataDir, "Where progress is saved ($XDG_DATA_HOME/kivo)")
      ->type_name("DIR");
  app.add_option("--content", options.contentDir,
                 "The compiled content (beside the program, or where it is installed)")
      ->type_name("DIR");
  app.add_option("--settings", options.settingsFile,
                 "The settings (settings.conf beside the content)")
      ->type_name("FILE");
  app.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--lang", options.language, "en or zh (from the locale)")->type_name("LANG");
  app.add_flag("--log", options.log, "Keep the log on");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    app.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }

  // Asked for only now because DefaultDataDir() throws without a home folder, which must not stop
  // a run that names its own.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  // Stores the parsed size and tests it in one go; without --size, options.size stays as it was.
  if (size && !(options.size = ParseWindowSize(*size))) {
    throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}, not \"{}\"",
                                         kSmallestSide, kLargestSide, *size));
  }
  return options;
}

}  // namespace kivo
