#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "drive/stage.h"

namespace kivo {

// What one place costs. Times are milliseconds.
struct Figures {
  double stepMs = 0;  // The median, as is drawMs.
  double drawMs = 0;
  double worstFrameMs = 0;  // Of all frames after the loading panel has gone.
  int drawCalls = 0;        // The most in one frame, those into textures included.
  long idleAllocations = 0;
  double buildMs = 0;  // The frame that builds the place, loads its textures and first shows it.
};

// Plays the game by finger with every frame drawn, and times the frames. What the scripted finger
// does between two frames is not counted.
class Bench : public Object {
 public:
  explicit Bench(Stage& stage);
  ~Bench() override;

  // Runs steps of a play script.
  void Do(std::initializer_list<std::string> steps);
  // Waits for the loading panel to give way to a location, leaves that untouched for a while, and
  // then carries a character from end to end of it.
  Figures MeasureLocation();
  // Leaves what is shown untouched for a while.
  Figures MeasureScreen();
  // Times a clear and one blended sprite of the screen's size: what this machine can do now. The
  // machine's speed wanders during a run, so it is sampled between the places.
  void SampleFloor();
  // The median of the samples.
  double FloorMs() const;

 private:
  class CountingGpu;
  struct Frame {
    double stepMs = 0;
    double drawMs = 0;
    int drawCalls = 0;
    long allocations = 0;

    double TotalMs() const { return stepMs + drawMs; }
  };

  void BeginFrame();
  void Draw();
  void EndFrame();
  void CarryACharacterAcross();

  Stage& stage_;
  std::unique_ptr<CountingGpu> gpu_;
  std::vector<Frame> frames_;
  std::vector<double> floorsMs_;
  double frameStartMs_ = 0;
  double drawMs_ = 0;
  long allocationsBefore_ = 0;
};

// Milliseconds from some fixed moment.
double NowMs();

}  // namespace kivo
