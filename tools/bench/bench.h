#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/stage.h"

namespace kivo {

// What one location costs. Times are milliseconds.
struct LocationFigures {
  double stepMs = 0;  // The median, as is drawMs.
  double drawMs = 0;
  double worstFrameMs = 0;
  int drawCalls = 0;  // The most.
  long idleAllocations = 0;
  double buildMs = 0;
};

// Plays the game by finger with every frame drawn, and times the frames.
class Bench : public Object {
 public:
  explicit Bench(Stage& stage);

  // Runs one step of a play script.
  void Do(std::string_view step);
  // Runs the steps that lead into a location, and then carries a character from end to end of it.
  LocationFigures Measure(const std::vector<std::string>& wayIn);
  // The time for a clear and one blended sprite of the screen's size: what this machine can do.
  double FloorMs();

 private:
  struct Frame {
    double stepMs = 0;
    double drawMs = 0;
    int drawCalls = 0;
    long allocations = 0;
  };

  void Draw();
  std::vector<Frame> TakeFrames() { return std::exchange(frames_, {}); }
  void CarryACharacterAcross();

  Stage& stage_;
  std::vector<Frame> frames_;
  double frameStartMs_ = 0;
  long allocationsBefore_ = 0;
};

// Milliseconds from some fixed moment.
double NowMs();

}  // namespace kivo
