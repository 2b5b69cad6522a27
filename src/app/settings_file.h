#pragma once

#include <filesystem>

#include "host/settings.h"

namespace kivo {

// Reads a file in the form of settings.conf. Throws, naming the file and the line, when it cannot
// be read, is far too large for settings, or a line is no known setting.
Settings ReadSettingsFile(const std::filesystem::path& path);

}  // namespace kivo
