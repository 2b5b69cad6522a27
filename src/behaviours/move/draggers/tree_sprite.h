#pragma once

#include <vector>

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

// The lawn's tree spirit. It will not move until it has been given the lamp, for which it gives a
// diamond.
class KivoDraggerTreeSprite final : public KivoDraggerNormal {
 public:
  static constexpr std::string_view LOCK_ANIM_NAME = "hd1";
  static constexpr std::string_view UNLOCK_ANIM_NAME = "hd2";

  using KivoDraggerNormal::KivoDraggerNormal;
  void SetUp() override;

 private:
  bool IsGrabbedBy(const KivoGesture& gesture) const override;
  std::optional<bool> PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item);
  void SetUnlocked(bool unlocked);

  bool ifUnlock_ = false;
};

}  // namespace kivo
