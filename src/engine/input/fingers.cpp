/*
 * Collects raw touch reports in a queue and plays them in the input phase, turning device ids into
 * small finger indices. Each press is offered to the EventSystem first and falls to Gestures if
 * refused; that choice is stored in the finger and steers its later steps and its end. After the
 * reports, each finger still down gets one Continue, moved or not, so several moves in one frame
 * arrive as a single step to the last position.
 */
#include "engine/input/fingers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/core/immortal.h"
#include "engine/input/gestures.h"
#include "engine/scene/frame_loop.h"

namespace kivo {

// Queues what the device says, and once a frame plays it to the canvas or the scene.
class FingerRouter : public Object {
 public:
  enum class Change { Press, Move, Lift, LiftAll };

  FingerRouter() {
    FrameLoop::On(FrameLoop::Phase::Input).Add(Bind(this, &FingerRouter::Dispatch));
    FrameLoop::OnFocusChanged().Add(Bind(this, [](bool focused) {
      if (!focused) Fingers::LiftAll();
    }));
  }

  static void Queue(Change change, std::int64_t id, Vec2 position) {
    Immortal<FingerRouter>().queue_.push_back({change, id, position});
  }

  // Skips the queue, so reports that are already waiting stay there and are played in their turn.
  static void LiftAllNow() { Immortal<FingerRouter>().Apply({Change::LiftAll, 0, {}}); }

 private:
  struct Report {
    Change change;
    std::int64_t id;
    Vec2 position;
  };

  struct Finger {
    std::int64_t id = 0;
    Vec2 position{};
    bool down = false;
    bool onCanvas = false;
  };

  void Dispatch() {
    // By index and by value: a listener may queue more.
    for (std::size_t i = 0; i < queue_.size(); ++i) Guarded([&] { Apply(queue_[i]); });
    // Cleared only after the loop, which checks the size anew each time and so also plays what
    // listeners queued meanwhile.
    queue_.clear();
    for (Finger& finger : fingers_) {
      if (finger.down) Guarded([&] { Continue(finger); });
    }
  }

  void Apply(Report report) {
    for (Finger& finger : fingers_) {
      // A press goes through here too: a finger that is down under the same id is ended as
      // cancelled before the new touch begins. For LiftAll the id does not matter.
      if (!finger.down || (finger.id != report.id && report.change != Change::LiftAll)) continue;
      if (report.change == Change::Move || report.change == Change::Lift) {
        finger.position = report.position;
      }
      if (report.change != Change::Move) End(finger, report.change != Change::Lift);
    }
    if (report.change != Change::Press) return;
    // The lowest free slot gives the index. If fingers 0 and 1 are down and 0 lifts, the next
    // press becomes 0 while the other stays 1. With no slot free the press is dropped, and its
    // later moves and lift match no finger.
    const auto free = std::ranges::find(fingers_, false, &Finger::down);
    if (free != fingers_.end()) Begin(*free = {report.id, report.position, true});
  }

  void Begin(Finger& finger) {
    finger.onCanvas = EventSystem::Instance().Begin(IndexOf(finger), finger.position);
    if (!finger.onCanvas) Gestures::Instance().Begin(IndexOf(finger), finger.position);
  }

  void Continue(const Finger& finger) {
    if (finger.onCanvas) {
      EventSystem::Instance().Continue(IndexOf(finger), finger.position);
    } else {
      Gestures::Instance().Continue(IndexOf(finger), finger.position);
    }
  }

  void End(Finger& finger, bool cancelled) {
    // Marked as up before anyone is told, so a listener that calls LiftAllNow does not end this
    // touch twice.
    finger.down = false;
    if (finger.onCanvas) {
      EventSystem::Instance().End(IndexOf(finger), finger.position, cancelled);
    } else {
      Gestures::Instance().End(IndexOf(finger), finger.position, cancelled);
    }
  }

  int IndexOf(const Finger& finger) const { return static_cast<int>(&finger - fingers_.data()); }

  std::vector<Report> queue_;
  std::array<Finger, Fingers::kMaxFingers> fingers_;
};

void Fingers::Press(std::int64_t id, Vec2 position) {
  FingerRouter::Queue(FingerRouter::Change::Press, id, position);
}

void Fingers::Move(std::int64_t id, Vec2 position) {
  FingerRouter::Queue(FingerRouter::Change::Move, id, position);
}

void Fingers::Lift(std::int64_t id, Vec2 position) {
  FingerRouter::Queue(FingerRouter::Change::Lift, id, position);
}

void Fingers::LiftAll() { FingerRouter::Queue(FingerRouter::Change::LiftAll, 0, {}); }

void Fingers::LiftAllNow() { FingerRouter::LiftAllNow(); }

}  // namespace kivo
