#pragma once

#include "ui/panels/ui_base.h"

namespace kivo {

struct DRewardTips {
  static constexpr int kHintPicture = 1;

  int puzzleItemId = 0;
  // Any other value covers the hint, and offers a button that reveals it.
  int layoutType = 0;
};

// Shows a collectable beside the picture of where it is found, until the player closes it.
class UIRewardTips final : public PanelWith<UIPanelID::RewardTips, DRewardTips> {
 public:
  // The picture that stands for a hint which is still covered, in the game's language.
  static std::string_view CoverPicture();

  void OnInit() override;

 private:
  static constexpr const char* SHOW_ANIM_NAME = "show";
  static constexpr const char* HIDE_ANIM_NAME = "hide";

  void LoadWinData() override { Run(ShowUntilClosed()); }
  Routine ShowUntilClosed();
  void ShowPictures();
  void OnBtnAdsHandle();

  bool closePressed_ = false;
};

}  // namespace kivo
