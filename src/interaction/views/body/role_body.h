#pragma once

#include <array>

#include "interaction/views/body/dressed_parts.h"
#include "interaction/views/body/heads.h"
#include "interaction/views/ground_shadow.h"

namespace kivo {

class CEvent;
class KivoClothesView;

// A character's body: a jointed paper doll that poses, eats, reaches and swings.
class RoleBody : public IBody {
 public:
  explicit RoleBody(const BodyNodes& nodes);

  IBodyHead* Head() const override { return head_.get(); }
  RoleMainBody* Body() const override { return body_.get(); }
  RoleArm& Arm(bool left) { return left ? leftArm_ : rightArm_; }

  void SetLeftHandheldReorderAct(ReorderAct act) override;
  void SetRightHandheldReorderAct(ReorderAct act) override;
  // Back to front: the shadow under the feet, the headwear's back, arms, legs, main body, face,
  // the headwear's fore, and what the hands hold.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  // Shows the clothes on every part, in place of any others.
  void Dress(const KivoClothesView& clothes);
  void Undress();

  bool IsHoveringOnMouth(const Collider2D* collider) const override;
  void SetPlacerAtHand(IKivoUnit& item, bool ifLeft) override;
  // The swing is off while the item is within reach, and on otherwise.
  bool CheckHandheldItemApproaching(const Node& target) override;
  EBodyColliderType TargetPosApproachLeftOrRight(Vec3 position) const override;
  void StartDragRole() override;
  void EndDragRole() override;

  // Each plays its face that many times; 0 is for ever.
  void PlayHappyAnim(int times) { head_->PlayHappyAnim(times); }
  void PlayIdleAnim(int times) { head_->PlayIdleAnim(times); }

  bool IfLying() const { return ifLying_; }
  bool IfHanging() const { return ifHanging_; }
  bool ifSeated() const { return ifSeated_; }
  // Ends every pose. The view's root stays as it is turned: its unit puts that right.
  void SetAsIdleState();
  void SetAsSeatedState();
  // Lets the legs swing again, from where they are.
  void StandupFromSeatedState();
  // Turns the view's root on its side, and falls asleep.
  void SetAsLyingState();
  void SetStandUpFromLyingState(const Action& done);
  // Hangs by the right hand.
  void SetAsHangupLState();
  // Hangs by the left hand.
  void SetAsHangupRState();

  void Dispose() override;

 private:
  void AddEvent();
  void Step();
  void StartEatUnitHandle(const CEvent& e);
  void StartDrinkUnitHandle(const CEvent& e);
  void StartGrowGrassHandle(const CEvent& e);
  void LetLegsSwing(bool swing);
  // In the order in which they are drawn.
  std::array<RoleDressedPart*, 5> DressedParts();

  Handle<Node> bodyRoot_;
  GroundShadow shadow_;
  std::unique_ptr<RoleHead> head_;
  std::unique_ptr<RoleMainBody> body_;
  RoleArm leftArm_;
  RoleArm rightArm_;
  RoleLeg leftLeg_;
  RoleLeg rightLeg_;
  Vec3 latestRolePos_{};
  Vec3 RoleMoveDelta{};  // Since the last frame.
  bool ifLying_ = false;
  bool ifHanging_ = false;
  bool ifSeated_ = false;
};

}  // namespace kivo
