/*
 * Keeps a floor of tiles that taps switch on and off, and compares the lit ones with a fixed
 * pattern after each switch. The match counts only when the hint is known, either from saved
 * progress or from an event. The solved event is sent from here and also heard here, where it
 * locks the floor.
 */
#include "scene_behaviours/common_and_outdoor/seashore/platform_grid.h"

#include <algorithm>

#include "behaviours/bag.h"
#include "engine/animation/tweens.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {

PlatformGrid_CB::GridItem::GridItem(Node& root)
    : colTrigger(root.At<Collider2D>()),
      spImg(root.GetInChildren<SpriteRenderer>(Inactive::Include)) {
  colTrigger->SetEnabled(true);
  spImg->GetNode().SetActive(true);
  Color dark = spImg->GetColor();
  dark.a = 0;
  // Only the alpha goes to 0; the tile stays active and keeps its colour, so that ChangeGrid can
  // fade it in.
  spImg->SetColor(dark);
}

bool PlatformGrid_CB::GridItem::IfTriggerThisUnit(const KivoGesture& gesture) const {
  // A finger may have come down on it before the grid was solved.
  return gesture.IsOn(colTrigger) && colTrigger->IsEnabled() && !fade.IsRunning();
}

void PlatformGrid_CB::GridItem::ChangeGrid(const Object* owner) {
  // The state flips at once and the picture follows, so the pattern can be checked right after the
  // tap without waiting for the fade.
  gridState = !gridState;
  fade = TweenAlpha(owner, *spImg, gridState ? 1 : 0, GRID_ANIM_DURATION);
}

void PlatformGrid_CB::SetUp() {
  for (const auto& tile : Root().Children()) Grids.emplace_back(*tile);
  WhenClicked(&PlatformGrid_CB::OnClickHandle);
  OnFirstLoad([this] { ifFoundTips = PuzzleDone(EPuzzleEvent::FOUND_GRID_TIP); });
  Listen(HVGameEvent::FOUND_SEASHORE_GRID_TIPS, &PlatformGrid_CB::FoundGridTipsHandle);
  Listen(HVGameEvent::PLATFORM_GRID_RES_RIGHT, &PlatformGrid_CB::ResRightHandle);
}

void PlatformGrid_CB::OnClickHandle(const KivoGesture& gesture) {
  const auto tile = std::ranges::find_if(
      Grids, [&](const GridItem& item) { return item.IfTriggerThisUnit(gesture); });
  if (tile == Grids.end()) return;
  tile->ChangeGrid(this);
  if (ifFoundTips && ShowsThePattern()) Events().dispatch(HVGameEvent::PLATFORM_GRID_RES_RIGHT);
}

bool PlatformGrid_CB::ShowsThePattern() const {
  std::vector<int> lit;
  for (int i = 0; i < std::ssize(Grids); ++i) {
    // Tiles are numbered by their order under the root, from 1. The list comes out ascending, so
    // GridRes must be ascending too. The match is exact: tiles 2, 3, 5, 8 and 10 are one short,
    // and a lit tile 1 beside the right six spoils it.
    if (Grids[i].gridState) lit.push_back(i + 1);
  }
  return std::ranges::equal(lit, GridRes);
}

void PlatformGrid_CB::FoundGridTipsHandle() {
  // The exchange returns the old value, so the hint is reported only the first time, however often
  // the event comes.
  if (!std::exchange(ifFoundTips, true)) ReportPuzzleDone(EPuzzleEvent::FOUND_GRID_TIP);
}

void PlatformGrid_CB::ResRightHandle() {
  // Only the colliders go off; the last tile still finishes its fade.
  for (const GridItem& tile : Grids) tile.colTrigger->SetEnabled(false);
}

}  // namespace kivo
