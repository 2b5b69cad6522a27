/*
 * Runs the panel as one routine: it fills in the pictures, plays the show animation, waits for the
 * close button, plays the hide animation and closes. The layout type in its data decides whether
 * the hint or a cover with a button stands beside the item. That button closes this panel and
 * shows it again for the same item with the hint revealed.
 */
#include "ui/hints/ui_reward_tips.h"

#include "engine/canvas/image.h"
#include "engine/core/fault.h"
#include "host/game_core.h"
#include "host/tables/data_manager.h"
#include "interaction/units/required_row.h"
#include "ui/panels/gui_module.h"

namespace kivo {

std::string_view UIRewardTips::CoverPicture() {
  return LanguageKey() == "cn" ? "images/ui/uirewardtips/Tishi_wupin_36"
                               : "images/ui/uirewardtips/Tishi_wupin_35";
}

void UIRewardTips::OnInit() {
  // Hidden until the show animation is over; ShowUntilClosed brings it back.
  At("btn_close").SetActive(false);
  // The press only sets a flag, which the waiting routine polls.
  OnClick("btn_close", Bind(this, [this] { closePressed_ = true; }));
  OnClick("target/tips/btn_ads", Bind(this, &UIRewardTips::OnBtnAdsHandle));
}

Routine UIRewardTips::ShowUntilClosed() {
  Guarded([this] { ShowPictures(); });  // Whatever is missing, it can still be closed.
  co_await Animate(SHOW_ANIM_NAME);
  At("btn_close").SetActive(true);
  co_await WaitUntil([this] { return closePressed_; });
  co_await Animate(HIDE_ANIM_NAME);
  Close();
}

void UIRewardTips::ShowPictures() {
  const auto& item = RequiredRow(DataManager::Instance().p_puzzleProp, WinData.puzzleItemId);
  const bool revealed = WinData.layoutType == DRewardTips::kHintPicture;
  if (revealed) {
    ShowSprite(At<Image>("target/target"), item.puzzleTipPath);
  } else {
    ShowSprite(At<Image>("target/tips/img_tip"), CoverPicture());
  }
  ShowSprite(At<Image>("target/puzzle"), item.puzzleItemBigPath);
  At("target/sep").SetActive(revealed);
  At("target/target").SetActive(revealed);
  At("target/tips").SetActive(!revealed);
}

void UIRewardTips::OnBtnAdsHandle() {
  // WinData is still read after this call, so the panel object has to outlive Close.
  Close();
  Gui().ShowPanel(kId, DRewardTips{WinData.puzzleItemId, DRewardTips::kHintPicture});
}

}  // namespace kivo
