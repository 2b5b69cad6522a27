#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "ui/hud/puzzle_item.h"

namespace kivo {

class Animator;
class BaseAdapter;
class CEvent;
class UIToggle;

// The HUD's list of the items that are collected and not yet used. It slides in and out at the
// left edge, and closes by itself when it is left alone.
class PuzzleBag final : public Object {
 public:
  static constexpr float BAG_PANEL_DURATION = 6;  // Real seconds.

  // `group` is the HUD's left group; pulled-out icons are drawn on `effects`.
  PuzzleBag(Node& group, Node& effects);

  // Lists the saved bag afresh unless it is empty, and starts to watch for an open bag that is left
  // alone.
  void InitPuzzleBags();
  void StopAutoClose() { BagRoutine.Stop(); }
  // Appends an entry.
  void AddNewPuzzleItem(int id);

  bool IsOpen() const;
  void Close();
  // In list order, those that are pulled out included.
  const std::vector<std::unique_ptr<PuzzleItem>>& Entries() const { return PuzzleBags; }

 private:
  void PanelStateChange(bool open);
  void OnCollectedPuzzleItemHandle(const CEvent& e);
  void BagItemOperateHandle();
  void PuzzleItemDVCallback(Node& view, PuzzleItem& entry, int position);
  void UpdateUpDownArrowState();
  Routine BagStateRoutine();

  Handle<Node> panel_;
  Handle<Node> rtsEffect;
  Handle<BaseAdapter> ba_puzzles;
  Handle<ScrollRect> srItems;
  Handle<Animator> amtBagSwitch;
  Handle<UIToggle> tgBagSwitch;
  std::vector<std::unique_ptr<PuzzleItem>> PuzzleBags;
  RoutineHandle BagRoutine;
  int bagProcess = 0;
  double countingSince_ = 0;
};

}  // namespace kivo
