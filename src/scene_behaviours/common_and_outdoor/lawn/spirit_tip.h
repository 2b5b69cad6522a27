#pragma once

#include "scene_behaviours/common_and_outdoor/common/tip_bubble.h"

namespace kivo {

// The bubble in which the sleeping tree spirit dreams of the lamp, until it is given it.
class SpiritPuzzleTip_CB final : public CathedralDoorTip_CB {
 public:
  using CathedralDoorTip_CB::CathedralDoorTip_CB;
  void SetUp() override {
    CathedralDoorTip_CB::SetUp();
    Listen(HVGameEvent::LAWN_SPIRIT_UNLOCKED, &SpiritPuzzleTip_CB::UnlockGreenSpirit);
  }

 private:
  EPuzzleEvent TargetPuzzleEvent() const override {
    return EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED;
  }
  // A tap on the sleeper sends this, and must not end the hint.
  void ReceiveTriggerHandle(int) override {}
  void UnlockGreenSpirit() { bubble_.Dismiss(); }
};

}  // namespace kivo
