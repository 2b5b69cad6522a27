#pragma once

#include "interaction/views/body/body_part.h"

namespace kivo {

class SpriteRenderer;

// A part with a bare sprite and a clothes sprite on top of it.
class RoleDressedPart : public RoleBodyPartBase {
 public:
  RoleDressedPart(IBody& body, EBodyDirection dir, Node& root);

  SpriteRenderer& ClothesRoot() const { return *clothes_; }
  // Shows or hides the bare sprite, and leaves the clothes as they are.
  void ShowBare(bool shown);
  // Numbers the bare sprite and then the clothes from `baseOrder` + 2; answers the last order.
  int ReOrder(int baseOrder);

 private:
  Handle<SpriteRenderer> bare_;
  Handle<SpriteRenderer> clothes_;
};

class RoleMainBody : public RoleDressedPart {
 public:
  RoleMainBody(IBody& body, Node& root) : RoleDressedPart(body, EBodyDirection::Single, root) {}

  EBodyPart BodyType() const override { return EBodyPart::Body; }
};

// Points up at 0 degrees.
class RoleArm : public RoleDressedPart {
 public:
  RoleArm(IBody& body, EBodyDirection dir, Node& root);

  EBodyPart BodyType() const override { return EBodyPart::Arm; }
  Vec2 RotateRange() const override;
  float OrginZVal() const override;

  // The node that carries a held item.
  Node& HandRoot() const { return *handRoot_; }
  Collider2D& BodyPartCollider() const { return *collider_; }
  // Turns as far toward a world point as its range allows.
  void ReachFor(Vec2 target);

  void SetHandheldReorder(ReorderAct act) { handheldReorder_ = std::move(act); }
  // Numbers the held item; answers the last order taken.
  int HandheldReorder(int baseOrder) const { return Apply(handheldReorder_, baseOrder); }

 private:
  bool IsLeft() const { return DirType() == EBodyDirection::Left; }

  Handle<Node> handRoot_;
  Handle<Collider2D> collider_;
  ReorderAct handheldReorder_;
};

// Points down at 0 degrees.
class RoleLeg : public RoleDressedPart {
 public:
  using RoleDressedPart::RoleDressedPart;

  EBodyPart BodyType() const override { return EBodyPart::Leg; }
  Vec2 RotateRange() const override { return {-25, 25}; }
  void MoveWithInertia(Vec3 position, Vec3 move) override;

  bool ifInertiaValid = true;  // Seated legs do not swing.
};

}  // namespace kivo
