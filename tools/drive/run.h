#pragma once

#include <filesystem>

#include "app/options.h"
#include "drive/script.h"

namespace kivo {

class Stage;

// Plays steps on a running game, up to the first that fails, which it tells of on stderr.
bool PlayLines(const std::vector<ScriptLine>& lines, Stage& stage);

// Plays a script, each sitting in a process of its own, on the data folder of the options or else
// on a temporary one. Answers whether it passed, having said why not on stderr. The calling process
// must not have started a game.
bool Play(const Script& script, Options options, const std::filesystem::path& shots);

}  // namespace kivo
