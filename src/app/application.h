#pragma once

#include <memory>

#include "app/options.h"
#include "engine/draw/bitmap.h"

namespace kivo {

// Wires the engine to the platform and the game to both. The game, the tools and the tests all
// run through one of these; a process has one at most.
class Application {
 public:
  // Sets up engine and platform, with an empty scene. Throws a one-line error when the content is
  // missing, the data folder cannot be made, or a window is wanted and cannot be had.
  explicit Application(const Options& options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Loads the start scene. Without this call the scene holds only what the caller puts there.
  void StartGame();

  // Runs one frame. Headless, it takes a sixtieth of a second of game time and draws nothing.
  // Throws a one-line error when the game has found that it cannot go on.
  void Step();

  // Runs frames until the window is closed or the game quits.
  void Run();

  // Whether the window was closed, a stop signal came, or the game asked to quit.
  bool HasQuit() const;

  // Draws the scene as it stands and waits until the picture is finished. Headless, the first
  // call creates the graphics context, and throws when there is none to be had.
  void Draw();

  // Draws the scene as it stands and gives its pixels; SavePng() can write them to a file.
  Bitmap TakePicture();

 private:
  struct Platform;

  Options options_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace kivo
