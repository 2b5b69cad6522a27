/*
 * Swings a limb against the body's sideways movement. The body raises OnUpdate with its move; a
 * limb leans the opposite way within its range, or drifts back to its rest angle when the move is
 * tiny.
 */
#include "interaction/views/body/body_part.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

constexpr float ROLE_ROTATE_THRESHOLD = 0.02f;  // Units a frame; any less is standing still.
constexpr float ROLE_ROTATE_RATIO = 5;          // Degrees a unit.
constexpr float ROLE_MOVE_SMOOTH_TIME = 0.01f;
constexpr float ROLE_RESET_SMOOTH_TIME = 0.02f;

// Every limb of every character shares these two.
float RoleMoveVelocity = 1;
float RoleResetVelocity = 1;

}  // namespace

RoleBodyPartBase::RoleBodyPartBase(IBody& body, EBodyDirection dir, Node& root)
    : body_(body), dir_(dir), root_(root) {
  // MoveWithInertia is virtual, so the signal reaches a subclass's override, such as the leg's.
  body.OnUpdate.Add(Bind(this, &RoleBodyPartBase::MoveWithInertia));
}

void RoleBodyPartBase::MoveWithInertia(Vec3, Vec3 move) {
  if (dir_ == EBodyDirection::Single) return;
  float angle = WrapDegrees(root_->LocalRotation());
  // Brings the angle to the signed form that the ranges use: 340 becomes -20.
  if (angle > 180) angle -= 360;
  const float dt = Time::DeltaTime();
  // A move of 0.1 to the right takes 0.5 degrees off the angle, so 150 aims for 149.5.
  const float target =
      std::abs(move.x) <= ROLE_ROTATE_THRESHOLD
          ? SmoothDamp(angle, OrginZVal(), RoleResetVelocity, ROLE_RESET_SMOOTH_TIME, dt)
          : Clamp(angle - ROLE_ROTATE_RATIO * move.x, RotateRange().x, RotateRange().y);
  root_->SetLocalRotation(SmoothDamp(angle, target, RoleMoveVelocity, ROLE_MOVE_SMOOTH_TIME, dt));
}

}  // namespace kivo
