/*
 * Pairs a bare sprite with a clothes sprite for the main body, arms and legs, and gives the arms
 * their angles. ReOrder stacks the pair; ReachFor aims an arm directly, while the inherited swing
 * moves it between the same limits.
 */
#include "interaction/views/body/dressed_parts.h"

#include <cmath>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "interaction/views/body/node_names.h"

namespace kivo {
namespace {

// Those of the left arm; the right one mirrors them.
constexpr float ANIM_IDLE_ARM_ROTATION = 153.7f;
constexpr float kArmRaised = 93.563f;

}  // namespace

RoleDressedPart::RoleDressedPart(IBody& body, EBodyDirection dir, Node& root)
    : RoleBodyPartBase(body, dir, root),
      bare_(root.At(NODE_SPUNIT_NAME).Get<SpriteRenderer>()),
      clothes_(root.At(NODE_SPUNIT_NAME).At<SpriteRenderer>(NODE_CLOTHES_NAME)) {}

void RoleDressedPart::ShowBare(bool shown) {
  if (bare_) bare_->SetEnabled(shown);
}

int RoleDressedPart::ReOrder(int baseOrder) {
  // One order is left free below the sprites: from a base of 10 the bare sprite gets 12 and the
  // clothes 13, or the clothes 12 when there is no bare sprite.
  int order = baseOrder + 1;
  if (bare_) bare_->SetSortingOrder(++order);
  clothes_->SetSortingOrder(++order);
  SetRenderOrder({baseOrder + 1, order});
  return order;
}

// The collider is looked up beside the arm and not under it, so it does not turn with the arm.
RoleArm::RoleArm(IBody& body, EBodyDirection dir, Node& root)
    : RoleDressedPart(body, dir, root),
      handRoot_(root.At(NODE_SPUNIT_NAME).At(NODE_HAND_NAME)),
      collider_(root.Parent()->At<Collider2D>(IsLeft() ? LARM_NODE_NAME : RARM_NODE_NAME)) {}

Vec2 RoleArm::RotateRange() const {
  // Mirroring also swaps the ends, so that x stays the lesser.
  return IsLeft() ? Vec2(kArmRaised, ANIM_IDLE_ARM_ROTATION)
                  : Vec2(-ANIM_IDLE_ARM_ROTATION, -kArmRaised);
}

float RoleArm::OrginZVal() const {
  return IsLeft() ? ANIM_IDLE_ARM_ROTATION : -ANIM_IDLE_ARM_ROTATION;
}

void RoleArm::ReachFor(Vec2 target) {
  const Vec2 toward = target - Vec2(BodyRoot().Position());
  // The unsigned angle from straight up; the arm's side gives it a sign below. A target straight
  // down gives 180, which the left arm clamps to 153.7.
  const float fromUp = std::abs(SignedAngle({0, 1}, toward));
  // Anything that is not below the shoulder falls outside the range, and so raises the arm fully.
  const float angle = toward.y < 0 ? (IsLeft() ? fromUp : -fromUp) : 0;
  BodyRoot().SetLocalRotation(Clamp(angle, RotateRange().x, RotateRange().y));
}

void RoleLeg::MoveWithInertia(Vec3 position, Vec3 move) {
  if (ifInertiaValid) RoleDressedPart::MoveWithInertia(position, move);
}

}  // namespace kivo
