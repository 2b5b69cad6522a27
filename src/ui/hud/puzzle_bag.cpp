/*
 * Keeps the bag's entries and gives them to a list adapter, which calls back to fill the views.
 * Opening and closing go through the toggle, whose events fire the animation triggers and play the
 * sounds; Close uses it too. A routine started by InitPuzzleBags closes a bag that is left open.
 * Entries report touches by an event, which sets bagProcess back to 0 and so starts the count
 * again.
 */
#include "ui/hud/puzzle_bag.h"

#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/progress/player_manager.h"
#include "ui/widgets/base_adapter.h"
#include "ui/widgets/ui_toggle.h"

namespace kivo {
namespace {

constexpr std::string_view SHOW_ANIM_NAME = "show";
constexpr std::string_view HIDE_ANIM_NAME = "hide";
// How near to an end of the list counts as being there.
constexpr float threshould = 0.02f;
constexpr int kEntriesInView = 4;

}  // namespace

// The later handles are looked up through panel_, so it has to stay the first of them in the
// class, where the declaration order sets the order of initialisation.
PuzzleBag::PuzzleBag(Node& group, Node& effects)
    : panel_(group.At("panel")),
      rtsEffect(effects),
      ba_puzzles(panel_->At<BaseAdapter>("itemSV/Viewport/Content")),
      srItems(panel_->At<ScrollRect>("itemSV")),
      amtBagSwitch(panel_->At<Animator>()),
      tgBagSwitch(panel_->At<UIToggle>("switch")) {
  tgBagSwitch->onValueTrue.Add(Bind(this, [this] { amtBagSwitch->SetTrigger(SHOW_ANIM_NAME); }));
  tgBagSwitch->onValueFalse.Add(Bind(this, [this] { amtBagSwitch->SetTrigger(HIDE_ANIM_NAME); }));
  tgBagSwitch->onValueChanged.Add(Bind(this, &PuzzleBag::PanelStateChange));
  srItems->onValueChanged.Add(Bind(this, [this](Vec2) { UpdateUpDownArrowState(); }));
  ba_puzzles->SetCallback<PuzzleItem>(Bind(this, &PuzzleBag::PuzzleItemDVCallback));

  Events().addEventListener(HVGameEvent::PUZZLE_ITEM_COLLECTED,
                            Bind(this, &PuzzleBag::OnCollectedPuzzleItemHandle));
  Events().addEventListener(HVGameEvent::BAG_PUZZLE_PANEL_OPERATED,
                            Bind(this, &PuzzleBag::BagItemOperateHandle));
}

void PuzzleBag::PanelStateChange(bool open) { PlaySound(open ? kBagOpenSound : kBagCloseSound); }

void PuzzleBag::OnCollectedPuzzleItemHandle(const CEvent& e) { AddNewPuzzleItem(e.data<int>()); }

void PuzzleBag::BagItemOperateHandle() { bagProcess = 0; }

void PuzzleBag::InitPuzzleBags() {
  const std::vector<int>& saved = PlayerManager::Instance().playerData.Bag.BagUnitIds;
  if (!saved.empty()) {
    for (auto& entry : PuzzleBags) {
      entry->Dispose();
      // Disposed now but freed only at the end of the frame, so that whatever still refers to the
      // entry in this frame does not meet freed memory.
      FreeAtEndOfFrame(std::move(entry));
    }
    PuzzleBags.clear();
    for (const int id : saved)
      PuzzleBags.push_back(std::make_unique<PuzzleItem>(*this, DPuzzle{id}));
    ba_puzzles->Init(PuzzleBags, AdapterReloadType::Clear);
  }

  // Stops the routine of an earlier call, or two would work on the same bagProcess.
  StopAutoClose();
  bagProcess = 0;
  BagRoutine = StartRoutine(this, BagStateRoutine());
}

void PuzzleBag::AddNewPuzzleItem(int id) {
  // Ids are not checked for duplicates, and an icon that slides back relies on that: its hidden
  // entry is still listed under the same id. Growing the vector moves only pointers, so entries
  // keep their addresses.
  PuzzleBags.push_back(std::make_unique<PuzzleItem>(*this, DPuzzle{id}));
  ba_puzzles->Init(PuzzleBags, AdapterReloadType::Add);
}

bool PuzzleBag::IsOpen() const { return tgBagSwitch->IsOn(); }

void PuzzleBag::Close() { tgBagSwitch->SetIsOn(false); }

void PuzzleBag::PuzzleItemDVCallback(Node& view, PuzzleItem& entry, int) {
  entry.Init(view, *srItems, *rtsEffect);
  entry.LoadData();
}

void PuzzleBag::UpdateUpDownArrowState() {
  // With 5 entries, a position of 0.5 shows both arrows and 0.99 only the lower one, as 0.99 is
  // not below 0.98. With 4 entries neither shows.
  const bool scrolls = std::ssize(PuzzleBags) > kEntriesInView;  // Hidden entries count.
  const float fromBottom = srItems->VerticalNormalizedPosition();
  panel_->At("bg/up").SetActive(scrolls && fromBottom < 1 - threshould);
  panel_->At("bg/down").SetActive(scrolls && fromBottom > threshould);
}

// 0 waits for the bag to be open, 1 counts from the step that saw it so.
Routine PuzzleBag::BagStateRoutine() {
  for (;; co_await NextFrame()) {
    if (bagProcess == 0) {
      // `continue` still passes through the co_await in the loop's header, so each round takes a
      // frame.
      if (!amtBagSwitch->Finished(SHOW_ANIM_NAME)) continue;
      countingSince_ = Time::RealTime();
      bagProcess = 1;
    } else if (amtBagSwitch->IsIn(HIDE_ANIM_NAME)) {
      // Closed by the player during the count, the bag goes back to waiting.
      bagProcess = 0;
    } else if (Time::RealTime() - countingSince_ >= BAG_PANEL_DURATION) {
      Close();
      // If the show animation still reads as finished at the next step, a new count begins, and
      // the branch above drops it once the hide animation runs.
      bagProcess = 0;
    }
  }
}

}  // namespace kivo
