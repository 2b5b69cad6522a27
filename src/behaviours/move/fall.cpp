/*
 * Drops a node with a routine that runs the fall, the bounce and the second fall in turn, while a
 * separate tween glides it sideways. Both tweens write to the shared `position_`, and Stop has to
 * end them along with the routine. PlumbCrossing separately finds where a vertical line meets an
 * edge.
 */
#include "behaviours/move/fall.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "host/game_config.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

}  // namespace

void Fall::Start(Node& node, Plan plan) {
  Stop();
  node_ = node;
  plan_ = std::move(plan);
  position_ = Vec3(Vec2(node.Position()), plan_.target.z);
  routine_ = StartRoutine(this, AnimRoutine());
}

void Fall::Stop() {
  // Stopping the routine alone would leave its tweens moving the node.
  routine_.Stop();
  glide_.Kill();
  vertical_.Kill();
}

void Fall::Finish() {
  if (!IsRunning()) return;
  Stop();
  node_->SetPosition(plan_.target);
  // A copy, because `end` may start another fall, which overwrites `plan_` while the action runs.
  if (const Action end = plan_.end) end();
}

Routine Fall::AnimRoutine() {
  const Plan plan = plan_;
  if (plan.waitsAFrame) co_await NextFrame();
  if (plan.begin) plan.begin();

  // Distances without sign, so a node that rises to its target takes as long as one that falls as
  // far, and also bounces above it. If the ratio were 0.1, a way of 4 would bounce by 0.4.
  const Vec2 way = glm::abs(Vec2(plan.target - position_));
  const float fallTime = way.y / GameConfig::VERTIVAL_DROP_VELOCITY;
  constexpr float kBounce = GameConfig::VERTIVAL_BOUNCING_RATIO;
  glide_ = Move(kX, plan.target.x, way.x / GameConfig::HORIZONTAL_MOVE_VELOCITY, Ease::Linear);
  co_await MoveVertically(plan.target.y, fallTime, Ease::InQuad);
  co_await MoveVertically(plan.target.y + way.y * kBounce, fallTime * kBounce, Ease::OutQuad);
  co_await MoveVertically(plan.target.y, fallTime * kBounce, Ease::InQuad);
  while (glide_.IsRunning()) co_await NextFrame();

  co_await NextFrame();
  routine_.Stop();  // So that `end` finds the fall over.
  if (plan.end) plan.end();
}

Routine Fall::MoveVertically(float to, float seconds, Ease ease) {
  vertical_ = Move(kY, to, seconds, ease);
  while (vertical_.IsRunning()) co_await NextFrame();
}

Tween Fall::Move(int axis, float to, float seconds, Ease ease) {
  const auto set = [this, axis](float value) {
    // Each tween changes its own axis and then places the node by all three, so neither undoes the
    // other.
    position_[axis] = value;
    node_->SetPosition(position_);
  };
  return TweenValue(this, position_[axis], to, seconds, set).SetEase(ease);
}

std::optional<Vec2> PlumbCrossing(Vec2 point, Vec2 a, Vec2 b) {
  // From (0, 5), an edge from (-1, 0) to (1, 0) is crossed at (0, 0); an edge more than 100 units
  // above or below is not found.
  constexpr Vec2 kReach{0, 100};
  Vec2 crossing{};
  if (!KivoInteractUtils::GetCrossPoint(point + kReach, point - kReach, a, b, crossing)) return {};
  return crossing;
}

}  // namespace kivo
