/*
 * Shows the puzzles of a table as a book with two pages to a spread. `curPuzzleInd` is the entry
 * on the left page, and ChangePages derives the right page and both arrows from it. Each page
 * holds its own puzzle id and advert request, and its button opens the hint for that id, at times
 * only after an advert.
 */
#include "ui/hints/ui_puzzle_select.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "host/game_core.h"
#include "host/tables/data_manager.h"
#include "interaction/units/required_row.h"
#include "ui/hints/ui_reward_tips.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

constexpr int kPagesInSpread = 2;

std::string_view ButtonCaption() {
  return LanguageKey() == "cn" ? "images/ui/uirewardtips/wupinanniu1_1"
                               : "images/ui/uirewardtips/wupinanniu1_2";
}

}  // namespace

void UIPuzzleSelect::OnInit() {
  pageL.emplace(At("pages/l"));
  pageR.emplace(At("pages/r"));
  OnClick("arrows/arr_l", Bind(this, [this] { ChangePages(curPuzzleInd - kPagesInSpread); }));
  OnClick("arrows/arr_r", Bind(this, [this] { ChangePages(curPuzzleInd + kPagesInSpread); }));
  OnClick("btn_close", Bind(this, [this] { Close(); }));
}

void UIPuzzleSelect::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  // Read anew at each opening, before ChangePages, which counts on this list.
  allPuzzles = DataManager::Instance().p_puzzleProp.Dict.Keys();
  ChangePages(0);
}

void UIPuzzleSelect::OnClose() {
  UIBase::OnClose();
  // A request still open must not bring up a hint once the panel has closed.
  pageL->StopAdvert();
  pageR->StopAdvert();
}

void UIPuzzleSelect::ChangePages(int index) {
  const int count = static_cast<int>(allPuzzles.size());
  // Of five puzzles the left page shows 0, 2 and 4. At 4 the right page is empty and its arrow
  // off, since 4 + 2 is not below 5. With no puzzles, count - 1 is -1; the outer max makes it 0,
  // and both pages stay hidden.
  curPuzzleInd = std::max(0, std::min(index, count - 1));
  const auto entry = [&](int i) { return i < count ? std::optional(allPuzzles[i]) : std::nullopt; };
  pageL->ShowPuzzle(entry(curPuzzleInd));
  pageR->ShowPuzzle(entry(curPuzzleInd + 1));
  At("arrows/arr_l").SetActive(curPuzzleInd > 0);
  At("arrows/arr_r").SetActive(curPuzzleInd + kPagesInSpread < count);
}

UIPuzzleSelect::PuzzleSelectItem::PuzzleSelectItem(Node& page) : Root(page) {
  page.At("img_tip").SetActive(false);
  ShowSprite(page.At<Image>("img_tip"), UIRewardTips::CoverPicture());
  ShowSprite(page.At<Image>("btn_ads/tip"), ButtonCaption());
  WhenClicked(page.At("btn_ads"), Bind(this, &PuzzleSelectItem::RequestHint));
}

void UIPuzzleSelect::PuzzleSelectItem::ShowPuzzle(std::optional<int> id) {
  // A page without a puzzle is hidden whole, button included, so its old `itemId_` cannot be asked
  // for.
  Root->SetActive(id.has_value());
  if (!id) return;
  itemId_ = *id;
  ShowSprite(Root->At<Image>("img_puzzle"),
             RequiredRow(DataManager::Instance().p_puzzleProp, itemId_).puzzleItemBigPath);
}

void UIPuzzleSelect::PuzzleSelectItem::RequestHint() {
  // The old value is tested, then raised. An advert is due whenever the old value is a multiple of
  // AD_DURATION, 0 included; the other requests open the hint directly. The count goes up even if
  // the advert then fails.
  if (adRatio++ % AD_DURATION != 0) {
    StopAdvert();
    OpenHint();
    return;
  }
  advert_.Start(this, Bind(this, [this](AdvertRequest::Result result) {
                  // Any other result leaves the hint closed.
                  if (result == AdvertRequest::Result::Success) OpenHint();
                }));
}

void UIPuzzleSelect::PuzzleSelectItem::OpenHint() const {
  Gui().ShowPanel(UIPanelID::RewardTips, DRewardTips{itemId_, DRewardTips::kHintPicture});
}

}  // namespace kivo
