#pragma once

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

class Animator;

// The DJ's podium. It rises when the tile grid is solved, and offers the red diamond. That it has
// risen is not saved.
class KivoHolderPlatformDJ final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;
  std::string_view HoldRootPath() const override { return "main/holdRoot"; }
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override {
    return current.value.Is(colDiamond);
  }

 private:
  // Named like the triggers that show them.
  enum class EAnimState { Invalid, idle, show };

  void InitNode() override;
  void InitState();
  void ChangeAnimState(EAnimState state);
  void GridResRightHandle();
  Routine Rise();
  void OnClickHandle();
  Node& Diamond() const;

  Handle<Collider2D> colDiamond;
  Handle<Animator> amtMain;
  EAnimState animState = EAnimState::Invalid;
  bool ifDiamondCollected = false;
};

}  // namespace kivo
