/*
 * Collects the letters of tapped panes and compares them with a fixed order, opening the window
 * when they match. SetUp finds the panes in the scene and takes each one's letter from its node
 * name. A tap goes through OnClickHandle into the Press routine, which goes on into Open once the
 * order is complete. winState and pressing_ together decide whether a pane tap counts, while the
 * key card is checked before either.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/color_window.h"

#include <algorithm>

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"

namespace kivo {

void CathedralTopColorWindow_CB::SetUp() {
  amtRoot = At<Animator>();
  colKeycard = At<Collider2D>("keycard");
  for (const auto& pane : At("main/btns").Children()) {
    Windows.push_back({pane->At<Collider2D>(), pane->At<Animator>(), pane->name});
    Windows.back().amtWindow->SetTrigger(IDLE_ANIM_NAME);
  }
  Listen(HVGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE,
         &CathedralTopColorWindow_CB::OnInitColorWindowHandle);
  WhenClicked(&CathedralTopColorWindow_CB::OnClickHandle);
  // Only the first: a child who comes back finds the window open and the card still there.
  OnFirstLoad(&CathedralTopColorWindow_CB::OnSceneLoadedHandle);
}

void CathedralTopColorWindow_CB::OnSceneLoadedHandle() {
  winState = EColorWinType::Close;
  colKeycard->GetNode().SetActive(false);
  amtRoot->SetTrigger(IDLE_ANIM_NAME);
  Events().dispatch(HVGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE,
                    static_cast<int>(winState));
}

void CathedralTopColorWindow_CB::OnInitColorWindowHandle(int state) {
  // This relies on the order of the enum: Invalid (0) and Close (1) leave the panes tappable,
  // Openning (2) and Opened (3) do not.
  const bool closed = EColorWinType{state} <= EColorWinType::Close;
  for (const WindowBtnItem& pane : Windows) pane.colWindow->SetEnabled(closed);
}

void CathedralTopColorWindow_CB::OnClickHandle(KivoGesture& gesture) {
  if (gesture.IsOn(colKeycard)) {
    CollectIntoBag(colKeycard->GetNode(), EPuzzleEvent::CATHEDRAL_COLORWINDOW_KEYCARD,
                   EBagItem::KeyCard);
    return;
  }
  // Press awaits Open, so pressing_ covers both. A tap that comes meanwhile is dropped, not
  // queued.
  if (winState != EColorWinType::Close || pressing_.IsRunning()) return;
  const auto pane = std::ranges::find(Windows, gesture.FirstCollider, &WindowBtnItem::colWindow);
  if (pane != Windows.end()) pressing_ = Run(Press(*pane));
}

Routine CathedralTopColorWindow_CB::Press(WindowBtnItem pane) {
  sbInput += pane.MATCH_LETTER;
  PlaySound(kWindowPaneSound);
  // A pane tapped before still stands in its finished "click" until this one begins.
  co_await PlayUntil(pane.amtWindow, pane.CLICK_ANIM_NAME, pane.CLICK_VALID_THRESHOULD);
  co_await NextFrame();

  // After "tz", a "c" gives "tzc", which is kept. A "t" gives "tzt", which is no prefix, so
  // everything goes, that last "t" included, and the order must be started again from its first
  // pane.
  if (!MATCH_RESULT.starts_with(sbInput)) sbInput.clear();
  if (sbInput != MATCH_RESULT) co_return;
  co_await NextFrame();
  co_await Open();
}

Routine CathedralTopColorWindow_CB::Open() {
  winState = EColorWinType::Openning;
  RevealUnlessTaken(colKeycard->GetNode(), EPuzzleEvent::CATHEDRAL_COLORWINDOW_KEYCARD);
  PlaySound(kWindowOpenSound);
  co_await PlayToEnd(amtRoot, MOVE_ANIM_NAME);
  winState = EColorWinType::Opened;
}

}  // namespace kivo
