/*
 * Runs a character's body: poses, clothes, held items, eating and limb swing. Eat, drink and grass
 * events are shared between bodies, so their handlers first check which body is named. Each frame
 * Step measures how far the role root moved and, while the swing is on, raises OnUpdate for the
 * limbs. Poses set angles directly, and the seated one also stops the legs' swing.
 */
#include "interaction/views/body/role_body.h"

#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/rows.h"
#include "host/util/frame_helper.h"
#include "interaction/units/kivo_unit.h"
#include "interaction/views/body/node_names.h"
#include "interaction/views/kivo_clothes_view.h"

namespace kivo {
namespace {

// Degrees counter-clockwise. The right leg and the R pose mirror the left leg and the L pose.
constexpr float ANIM_SEATED_L_LEG_ROTATION = -22.08f;
constexpr float ANIM_LYING_BODY_EULERANGLES = -81.95f;
constexpr float ANIM_HANGUP_L_BODYROOT_ROTATION = 7.9f;
constexpr float ANIM_HANGUP_L_ARM_ROTATION = -70.4f;

constexpr float HANDHELD_APPROACHING_THRESHOLD = 2;

Node& PartNode(const BodyNodes& nodes, std::string_view part) {
  return nodes.bodyRoot.At(NODE_MAINBODY_NAME).At(part);
}

float Distance(const RoleArm& arm, Vec3 position) {
  return glm::distance(arm.BodyRoot().Position(), position);
}

}  // namespace

// bodyRoot_ has to be declared ahead of head_, whose initialiser reads it. The parts subscribe to
// OnUpdate as they are built, which works because the IBody base is already complete.
RoleBody::RoleBody(const BodyNodes& nodes)
    : IBody(nodes),
      bodyRoot_(nodes.bodyRoot),
      head_(std::make_unique<RoleHead>(*this, bodyRoot_->At(NODE_HEAD_NAME))),
      body_(std::make_unique<RoleMainBody>(*this, PartNode(nodes, BODY_PART_BODY))),
      leftArm_(*this, EBodyDirection::Left, PartNode(nodes, BODY_PART_LEFT_ARM)),
      rightArm_(*this, EBodyDirection::Right, PartNode(nodes, BODY_PART_RIGHT_ARM)),
      leftLeg_(*this, EBodyDirection::Left, PartNode(nodes, BODY_PART_LEFT_LEG)),
      rightLeg_(*this, EBodyDirection::Right, PartNode(nodes, BODY_PART_RIGHT_LEG)) {
  shadow_.Find(nodes.roleRoot);
  AddCollider(leftArm_.BodyPartCollider(), EBodyColliderType::LeftHand);
  AddCollider(rightArm_.BodyPartCollider(), EBodyColliderType::RightHand);
  AddCollider(head_->MouseCollider(), EBodyColliderType::Mouse);
  AddEvent();
}

void RoleBody::AddEvent() {
  FrameHelper::Instance().OnUpdate.Add(Bind(this, &RoleBody::Step));
  Events().addEventListener(EGameEvent::START_EAT, Bind(this, &RoleBody::StartEatUnitHandle));
  Events().addEventListener(EGameEvent::START_DRINK, Bind(this, &RoleBody::StartDrinkUnitHandle));
  Events().addEventListener(EGameEvent::START_GROWING_GRASS,
                            Bind(this, &RoleBody::StartGrowGrassHandle));
}

void RoleBody::Dispose() {
  IBody::Dispose();
  // The head and the parts bind callbacks as objects of their own, so ending the body's does not
  // end theirs.
  head_->Dispose();
  for (RoleDressedPart* part : DressedParts()) part->Dispose();
}

std::array<RoleDressedPart*, 5> RoleBody::DressedParts() {
  // ReOrder numbers the parts in this sequence, so it is also the drawing order: the arms lie
  // behind the legs, and the main body covers both.
  return {&leftArm_, &rightArm_, &leftLeg_, &rightLeg_, body_.get()};
}

void RoleBody::SetLeftHandheldReorderAct(ReorderAct act) {
  leftArm_.SetHandheldReorder(std::move(act));
}

void RoleBody::SetRightHandheldReorderAct(ReorderAct act) {
  rightArm_.SetHandheldReorder(std::move(act));
}

void RoleBody::ReOrder(int baseOrder, bool ifSaveOrder) {
  // The one order below the headwear's back that nothing else takes.
  shadow_.SetSortingOrder(baseOrder + 1);
  // From a base of 10, with bare sprites and nothing worn on the head or held, the shadow takes
  // 11, the parts end at 14, 17, 20, 23 and 26, and the head ends at 28. Held items would follow
  // from there, in front of the head.
  int order = head_->ReorderBack(baseOrder + 1);
  for (RoleDressedPart* part : DressedParts()) order = part->ReOrder(order);
  order = head_->ReorderFront(order);
  order = leftArm_.HandheldReorder(order);
  order = rightArm_.HandheldReorder(order);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

void RoleBody::Dress(const KivoClothesView& clothes) {
  const auto dress = [&](RoleDressedPart& part, const std::string& sprite, int ifCovered) {
    part.ClothesRoot().SetSprite(clothes.FindSprite(sprite));
    // A 1 means that the garment replaces the bare sprite; other values leave it showing beneath.
    part.ShowBare(ifCovered != 1);
  };
  const kivoClothesItem& row = clothes.ClothesCfg();
  dress(leftArm_, row.leftArm, row.ifLeftArm);
  dress(rightArm_, row.rightArm, row.ifRightArm);
  dress(leftLeg_, row.leftLeg, row.ifLeftLeg);
  dress(rightLeg_, row.rightLeg, row.ifRightLeg);
  // Passing 0 keeps the main body's bare sprite shown whatever is worn.
  dress(*body_, row.body, 0);
}

void RoleBody::Undress() {
  for (RoleDressedPart* part : DressedParts()) {
    part->ClothesRoot().SetSprite(nullptr);
    part->ShowBare(true);
  }
}

bool RoleBody::IsHoveringOnMouth(const Collider2D* collider) const {
  return !head_->IsEating() && ColliderTypeOf(collider) == EBodyColliderType::Mouse;
}

void RoleBody::StartEatUnitHandle(const CEvent& e) {
  const auto [body, food] = e.data<Handle<IBody>, KivoIndex>();
  if (body != this) return;
  head_->StartEatHandle(food);
  // The food is shrunk to nothing at once but reported as eaten 1.5 seconds later. The scale
  // effect is told to stop first, as a running one could size the food again.
  Events().dispatch(EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT, food);
  if (const IKivoUnit* unit = FindUnit(food)) unit->Root().SetLocalScale({0, 0});
}

void RoleBody::StartDrinkUnitHandle(const CEvent& e) {
  const auto [body, drink] = e.data<Handle<IBody>, KivoIndex>();
  if (body == this) head_->StartDrinkHandle(drink);
}

void RoleBody::StartGrowGrassHandle(const CEvent& e) {
  if (e.data<Handle<IBody>>() == this) head_->GrowGrassOnTheHead();
}

void RoleBody::SetPlacerAtHand(IKivoUnit& item, bool ifLeft) {
  // The parent is set first because the zero position is relative to the hand.
  item.Root().SetParent(&Arm(ifLeft).HandRoot());
  item.Root().SetLocalPosition(Vec3{});
}

EBodyColliderType RoleBody::TargetPosApproachLeftOrRight(Vec3 position) const {
  return Distance(leftArm_, position) < Distance(rightArm_, position)
             ? EBodyColliderType::LeftHand
             : EBodyColliderType::RightHand;
}

bool RoleBody::CheckHandheldItemApproaching(const Node& target) {
  const Vec3 position = target.Position();
  RoleArm& arm = Arm(TargetPosApproachLeftOrRight(position) == EBodyColliderType::LeftHand);
  // Reach ignores depth, though the choice of the nearer arm counts it. A distance of exactly 2 is
  // within reach.
  const bool withinReach = glm::distance(Vec2(arm.BodyRoot().Position()), Vec2(position)) <=
                           HANDHELD_APPROACHING_THRESHOLD;
  // The swing would pull the arm away from the item on a later frame, so it is off within reach
  // and comes back on once the item is farther away.
  SetIfOpenMoveInertiaEffect(!withinReach);
  if (withinReach) arm.ReachFor(position);
  return withinReach;
}

void RoleBody::Step() {
  const Vec3 position = RoleRoot().Position();
  RoleMoveDelta = position - latestRolePos_;
  // Kept up to date even with the swing off, so that switching it on does not deliver the whole
  // distance moved meanwhile as one jump.
  latestRolePos_ = position;
  if (ifOpenMoveInertiaEffect()) OnUpdate(position, RoleMoveDelta);
}

void RoleBody::StartDragRole() {
  PlayHappyAnim(Armature::kForever);
  // This clears ifLying_, so EndDragRole finds it set only if the character was laid down after
  // the pick-up; the sleeping face then stays.
  SetAsIdleState();
}

void RoleBody::EndDragRole() {
  if (!ifLying_) PlayIdleAnim(Armature::kForever);
}

void RoleBody::SetAsIdleState() {
  Log::Info("正常了");
  ifSeated_ = ifLying_ = ifHanging_ = false;
  bodyRoot_->SetLocalRotation(0);
  // Arms return to 153.7 and -153.7 degrees, legs and main body to 0.
  for (RoleDressedPart* part : DressedParts()) part->BodyRoot().SetLocalRotation(part->OrginZVal());
  LetLegsSwing(true);
}

void RoleBody::SetAsSeatedState() {
  ifSeated_ = true;
  leftLeg_.BodyRoot().SetLocalRotation(ANIM_SEATED_L_LEG_ROTATION);
  rightLeg_.BodyRoot().SetLocalRotation(-ANIM_SEATED_L_LEG_ROTATION);
  // A swinging leg would settle back to 0 and lose the seated angle.
  LetLegsSwing(false);
}

void RoleBody::StandupFromSeatedState() {
  ifSeated_ = false;
  // The legs are not turned here; while the body's swing is on they drift back to 0.
  LetLegsSwing(true);
  Log::Info("坐立状态下站起");
}

void RoleBody::LetLegsSwing(bool swing) {
  leftLeg_.ifInertiaValid = rightLeg_.ifInertiaValid = swing;
}

void RoleBody::SetAsLyingState() {
  ifLying_ = true;
  Log::Info("躺下了");
  // Turns the whole view, where the hanging poses turn the body root below it.
  RoleRoot().SetLocalRotation(ANIM_LYING_BODY_EULERANGLES);
  head_->FallAsleep();
}

void RoleBody::SetStandUpFromLyingState(const Action& done) {
  ifLying_ = false;
  // Runs before this method returns; an empty action is skipped.
  if (done) done();
}

void RoleBody::SetAsHangupLState() {
  ifHanging_ = true;
  Log::Info("left");
  bodyRoot_->SetLocalRotation(ANIM_HANGUP_L_BODYROOT_ROTATION);
  // At 0 the arm points up, so -70.4 lifts it past -93.563, the highest that reaching or swinging
  // takes it.
  rightArm_.BodyRoot().SetLocalRotation(ANIM_HANGUP_L_ARM_ROTATION);
}

void RoleBody::SetAsHangupRState() {
  ifHanging_ = true;
  Log::Info("right");
  bodyRoot_->SetLocalRotation(-ANIM_HANGUP_L_BODYROOT_ROTATION);
  leftArm_.BodyRoot().SetLocalRotation(-ANIM_HANGUP_L_ARM_ROTATION);
}

}  // namespace kivo
