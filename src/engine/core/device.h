#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/immortal.h"

namespace kivo {

// Native plug-ins are given these numbers.
enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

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
  std::string fatalError;  // When set, the run ends with this line and a failing exit status.
};

}  // namespace kivo
