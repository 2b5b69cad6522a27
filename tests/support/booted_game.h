#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/application.h"
#include "support/frames.h"

namespace kivo {

// A headless game on the test content and a fresh data folder. The test may change `options` and
// write saves, and then calls Launch or Boot.
class HeadlessGame : public testing::Test {
 protected:
  HeadlessGame();
  ~HeadlessGame() override;

  // Sets up engine and platform with an empty scene, unless that is done already.
  void Launch();
  // Goes straight to the title, past the privacy dialog and the logo.
  void BootToTitle();
  // The same, and closes the title, which leaves a booted game without any panel.
  void Boot();

  // The files of the data folder; a missing one reads as empty.
  void WriteSave(std::string_view name, std::string_view text) const;
  std::string ReadSave(std::string_view name) const;

  Options options;
  std::unique_ptr<Application> application;
};

// The same, already booted: tables, saves, sound, adverts and timers all work.
class BootedGame : public HeadlessGame {
 protected:
  BootedGame() { Boot(); }
};

}  // namespace kivo
