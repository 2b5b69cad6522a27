#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/fingers.h"

namespace kivo {

class Camera;
class Node;

// One report about one finger on the scene.
struct Gesture {
  int fingerIndex = 0;
  Vec2 position{};
  // The movement since this finger's previous report. The end of a drag or swipe repeats that of
  // its last step, so that a flick glides on whether or not the lift shares a frame with it.
  Vec2 deltaPosition{};
  // The node of the nearest collider under the finger when it came down, or empty.
  Handle<Node> pickedObject;
  // The touch was ended for the finger, which did not lift: it is no tap.
  bool cancelled = false;
};

// Turns the touches on the scene into gestures. A touch that moves is a drag when it began on a
// collider and a swipe otherwise. From its start on it reports every frame, even while it rests,
// and its end comes before the touch up.
class Gestures {
 public:
  using Event = Signal<const Gesture&>;

  // How far a finger may slip, in pixels, and still be a tap.
  static constexpr float kMoveThreshold = 12;

  static Gestures& Instance();

  // The camera through which touches pick; without one nothing is picked.
  Camera* GetCamera() const { return camera_.Get(); }
  void SetCamera(Camera* camera);

  Event TouchStart, TouchUp;
  Event DragStart, Drag, DragEnd;
  Event SwipeStart, Swipe, SwipeEnd;

 private:
  friend class FingerRouter;

  struct Touch {
    Gesture last;
    bool onCollider = false;
    bool moving = false;
  };

  void Begin(int finger, Vec2 position);
  void Continue(int finger, Vec2 position);
  void End(int finger, Vec2 position, bool cancelled);
  static void Report(Event& event, Touch& touch, Vec2 position);

  Handle<Camera> camera_;
  std::array<Touch, Fingers::kMaxFingers> touches_;
};

}  // namespace kivo
