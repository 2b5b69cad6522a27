#pragma once

#include <optional>
#include <vector>

#include "behaviours/tip_bubble.h"
#include "scene_behaviours/common_and_outdoor/common/collectable_case.h"

namespace kivo {

// The case that holds the lamp. It is locked until the frame's key is dropped on "base/front_door",
// and until then its bubble "main" asks for that key.
class LawnBox_CB final : public Cathedralbox_CB {
 public:
  using Cathedralbox_CB::Cathedralbox_CB;
  void SetUp() override;

 private:
  EBagItem TargetCollectedId() const override { return EBagItem::Lamp; }
  EPuzzleEvent TargetCollectEvent() const override { return EPuzzleEvent::LAWN_LAMP_COLLECTED; }
  void OnSceneLoadedHandle() override;
  bool ClickCheckValidate() const override { return ifUnlock; }
  void OnClickRefused() override { bubble_.Prolong(); }
  std::optional<bool> PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item);

  TipBubble bubble_;
  bool ifUnlock = false;
};

}  // namespace kivo
