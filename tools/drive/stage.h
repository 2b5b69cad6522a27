#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "drive/hand.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace kivo {

// The running game as a script sees it.
class Stage : public Object {
 public:
  // Starts the game, or shows only the template `scene` when one is named.
  Stage(const Options& options, const std::string& scene, std::filesystem::path shots);

  // Runs one frame; throws ScriptError when it reported a fault.
  void Step();
  void Wait(float seconds);

  // What the screen shows now.
  const Bitmap& Picture();
  // Writes that to the folder for pictures.
  void SavePicture(const std::string& name);

  // The clips started since a finger last came down, in order.
  const std::vector<std::string>& Sounds() const { return sounds_; }
  void ForgetSounds() { sounds_.clear(); }

  const Options& GameOptions() const { return options_; }
  bool HasQuit() const { return application_.HasQuit(); }

  Hand hand{*this};
  // Only the game runs between these two.
  Signal<> beforeFrame;
  Signal<> afterFrame;
  // The screen positions that "mark" steps have noted, by name.
  std::map<std::string, Vec2> marks;
  // For each finger that is down, the way from it to the point that it brings onto a goal.
  std::map<int, Vec2> carried;
  // Resident memory in megabytes, as "note memory" found it.
  std::optional<double> notedMemoryMb;

 private:
  Options options_;
  Application application_;
  std::filesystem::path shots_;
  std::optional<Bitmap> picture_;
  std::vector<std::string> sounds_;
};

int FramesIn(float seconds);

}  // namespace kivo
