#pragma once

#include "behaviours/move/placers/role_related_placer.h"

namespace kivo {

// A balloon that a charger pumps up step by step. Once full it rests on no holder, and floats off.
class KivoPlacerBalloon final : public KivoPlacerRoleRelated {
 public:
  enum class EballoonState { Invalid, lv1, lv2, lv3, lvMax };

  using KivoPlacerRoleRelated::KivoPlacerRoleRelated;
  void SetUp() override;

  // A full balloon hangs from other points than a slack one lies on.
  Node& TrsDropRoot() const override { return At(IsFull() ? "on/droppoint" : "off/droppoint"); }
  Node& TrsSortRoot() const override { return At(IsFull() ? "on/sortpoint" : "off/sortpoint"); }

  EballoonState BalloonState() const { return state_; }
  void SetBalloonState(EballoonState state);
  bool IsFull() const { return state_ == EballoonState::lvMax; }

  // The colour of its style; none if the row names no style.
  std::optional<Color> StyleColor() const { return color_; }
  // The middle of its skin, in the world.
  Vec3 Centre() const;

 private:
  KivoHolderDecorator* GetHolderFilterCondition(const RaycastHit2D& hit) override;
  void ChangeBalloonState(EballoonState state);
  void LoadTargetStyle(int index);
  void ChargeBalloonHandle();
  void FloatOff();

  EballoonState state_ = EballoonState::Invalid;
  std::optional<Color> color_;
  Tween pump_;
};

}  // namespace kivo
