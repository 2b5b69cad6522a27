#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"

namespace kivo {

// A node's way down: a glide to the side while it falls, a small bounce, and a fall back.
class Fall final : public Object {
 public:
  struct Plan {
    Vec3 target{};  // In the world. The node is at the target's z all the way.
    bool waitsAFrame = true;
    Action begin;  // Runs just before the node starts to move.
    Action end;
  };

  // Stops any fall that is under way, and starts this one.
  void Start(Node& node, Plan plan);
  // Leaves the node where it is, without running `end`.
  void Stop();
  // Puts the node at its target at once, and runs `end`.
  void Finish();
  bool IsRunning() const { return routine_.IsRunning(); }

 private:
  Routine AnimRoutine();
  Routine MoveVertically(float to, float seconds, Ease ease);
  Tween Move(int axis, float to, float seconds, Ease ease);

  Handle<Node> node_;
  Plan plan_;
  Vec3 position_{};
  RoutineHandle routine_;
  Tween glide_;
  Tween vertical_;
};

// Where a plumb line through `point`, 100 units up and down, crosses the segment from a to b.
std::optional<Vec2> PlumbCrossing(Vec2 point, Vec2 a, Vec2 b);

// Runs `action` with the node at `position`, as for sorting it by where it is going to be.
template <class Callback>
void AsIfAt(Node& node, Vec3 position, Callback action) {
  const Vec3 actual = node.Position();
  node.SetPosition(position);
  action();
  node.SetPosition(actual);
}

}  // namespace kivo
