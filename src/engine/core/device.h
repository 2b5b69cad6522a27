#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/immortal.h"

namespace kivo {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

// What the game knows about the machine and asks of it. The application fills it in at start-up.
struct Device {
  static Device& Current() { return Immortal<Device>(); }

  std::string model;
  std::string systemLanguage = "English";  // Or "Chinese", "ChineseSimplified", ...
  std::string identifier;
  std::string version;
  std::filesystem::path persistentDataPath;
  // Hands a link to the system, as data and never through a shell.
  std::function<void(const std::string& url)> openUrl = [](const std::string&) {};

  // The game's wishes. A desktop window does not turn, so it has no use for the rotation ones.
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool autorotateToLandscapeLeft = false;
  bool autorotateToLandscapeRight = false;
  bool autorotateToPortrait = false;
  bool autorotateToPortraitUpsideDown = false;
  bool runInBackground = false;
  bool quitRequested = false;
};

}  // namespace kivo
