#pragma once

namespace kivo {

// The clock. It stands still within a frame and moves only when the frame loop is stepped, so a
// test that steps by a fixed amount gets the same run every time.
class Time {
 public:
  // The number of the current frame; 0 before the first.
  static int FrameCount();
  // Game seconds since the previous frame. A long stall counts only as a short one.
  static float DeltaTime();
  // Game seconds since start-up.
  static double Now();
  // Real seconds since start-up, stalls included.
  static double RealTime();

  // For the frame loop: begins the next frame.
  static void Advance(double realSeconds);
};

}  // namespace kivo
