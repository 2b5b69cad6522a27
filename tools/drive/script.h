#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivo {

// One step of a play script.
struct ScriptLine {
  std::string text;
  // "file:line", followed by the places that included the file.
  std::string place;
  // How many of the following lines stand in the block of this one, an "unless".
  size_t blockSize = 0;
};

// The steps that one process plays: from the start, or a restart, to the next restart.
struct Sitting {
  // A folder whose files are copied into the data folder before the game starts, or empty.
  std::filesystem::path save;
  std::vector<ScriptLine> lines;
};

// A play script with its includes spliced in, cut at its restarts.
struct Script {
  // What the "#!" header lines ask for; each is empty where they are silent.
  std::vector<std::string> sizes;
  std::vector<std::string> languages;
  std::string content;
  std::string scene;

  std::vector<Sitting> sittings;
};

// Reads a script; throws ScriptError, with the place, when it cannot.
Script ReadScript(const std::filesystem::path& file);

}  // namespace kivo
