/*
 * Fills the slots of a board with dropped bag items and hands out the diamond behind it. A drop
 * arrives as an event; the slot that takes it reports its own progress and dispatches a second
 * event, on which the board checks whether all slots are full. Then `puzzleState` goes from hidden
 * through show to shown, and after the diamond is collected through hide back to hidden. The slots
 * and the board are restored from saved progress on the first load.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/slot_puzzle.h"

#include <algorithm>
#include <map>

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"
#include "host/util/text.h"
#include "interaction/kinds/name_of.h"

namespace kivo {
namespace {

const std::map<EBagItem, EPuzzleEvent> PuzzleDict = {
    {EBagItem::Garter, EPuzzleEvent::PUZZLE_GARTERS_TRIGGERED},
    {EBagItem::Necklace, EPuzzleEvent::PUZZLE_NECKLACE_TRIGGERED},
    {EBagItem::Handkerchief, EPuzzleEvent::PUZZLE_HANDKERCHIEF_TRIGGERED},
    {EBagItem::Shoes, EPuzzleEvent::PUZZLE_SHOES_TRIGGERED}};

}  // namespace

// The members are set in the order of their declaration, and each builds on the one before: the
// node's name gives the item id, the id gives the progress event, and that tells whether the slot
// is already filled. An id that is not in PuzzleDict makes `at` throw.
ReadyroomPuzzle_CB::PuzzleItem::PuzzleItem(Node& root)
    : collider(root.At<Collider2D>()),
      bagItem(IntOf(root.name)),
      puzzleData(PuzzleDict.at(EBagItem{bagItem})),
      ifTriggered(PuzzleDone(puzzleData)) {
  UpdateState();
}

void ReadyroomPuzzle_CB::PuzzleItem::UpdateState() const {
  collider->GetNode().At("on").SetActive(ifTriggered);
  collider->GetNode().At("off").SetActive(!ifTriggered);
  // A filled slot needs no more drops, so its collider goes off along with the empty picture.
  collider->SetEnabled(!ifTriggered);
}

void ReadyroomPuzzle_CB::SetUp() {
  amtPuzzle = At<Animator>();
  colDiamond = At<Collider2D>("line/diamond");
  WhenClicked(&ReadyroomPuzzle_CB::OnClickHandle);
  OnFirstLoad(&ReadyroomPuzzle_CB::InitPuzzleState);
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, &ReadyroomPuzzle_CB::PuzzleItemTriggerHandle);
  Listen(HVGameEvent::READYROOM_PUZZLE_TRIGGER_ONE,
         &ReadyroomPuzzle_CB::ReceivePuzzleOneTriggeredHandle);
}

void ReadyroomPuzzle_CB::InitPuzzleState() {
  for (const auto& slot : At("puzzles").Children()) Puzzles.emplace_back(*slot);
  const bool collected = PuzzleDone(EPuzzleEvent::READYROOM_GREEN_DIAMOND_COLLECTED);
  // Full slots alone are not enough: once the diamond has been collected, the board must come back
  // hidden.
  ChangePuzzleState(AllTriggered() && !collected ? EPuzzleState::shown : EPuzzleState::hidden);
}

void ReadyroomPuzzle_CB::ChangePuzzleState(EPuzzleState state) {
  puzzleState = state;
  amtPuzzle->SetTrigger(NameOf(state));
}

bool ReadyroomPuzzle_CB::AllTriggered() const {
  return std::ranges::all_of(Puzzles, &PuzzleItem::ifTriggered);
}

std::optional<bool> ReadyroomPuzzle_CB::PuzzleItemTriggerHandle(
    const std::vector<RaycastHit2D>& hits, int bagItem) {
  const auto slot = std::ranges::find(Puzzles, bagItem, &PuzzleItem::bagItem);
  // An empty answer differs from false: the item has no slot here at all, whereas false means that
  // its slot is full or was missed.
  if (slot == Puzzles.end()) return {};
  if (slot->ifTriggered || !DroppedOn(hits, slot->collider)) return false;

  // The slot must count as filled before the event below goes out, because its handler asks
  // AllTriggered.
  slot->ifTriggered = true;
  slot->UpdateState();
  Interaction().PlaySmokeEffAtPos(slot->collider->GetNode().At("on").Position());
  ReportPuzzleDone(slot->puzzleData);
  Events().dispatch(HVGameEvent::READYROOM_PUZZLE_TRIGGER_ONE);
  return true;
}

void ReadyroomPuzzle_CB::ReceivePuzzleOneTriggeredHandle() {
  // Only the hidden state may start the reveal, so one that is under way or done is not started
  // again.
  if (AllTriggered() && puzzleState == EPuzzleState::hidden) Run(Reveal());
}

Routine ReadyroomPuzzle_CB::Reveal() {
  // Until the animation has ended the state is not yet shown, and OnClickHandle turns taps on the
  // diamond away.
  puzzleState = EPuzzleState::show;
  co_await PlayToEnd(amtPuzzle, std::string(NameOf(puzzleState)));
  ChangePuzzleState(EPuzzleState::shown);
  Interaction().PlayFlareEffAtPos(colDiamond->GetNode().Position());
}

void ReadyroomPuzzle_CB::OnClickHandle(const KivoGesture& gesture) {
  if (puzzleState != EPuzzleState::shown || !gesture.IsOn(colDiamond)) return;
  CollectIntoBag(colDiamond->GetNode(), EPuzzleEvent::READYROOM_GREEN_DIAMOND_COLLECTED,
                 EBagItem::GreenDiamond);
  Run(PutAway());
}

Routine ReadyroomPuzzle_CB::PutAway() {
  // Leaving shown keeps a further tap from collecting the diamond twice while the board animates
  // away.
  puzzleState = EPuzzleState::hide;
  co_await PlayToEnd(amtPuzzle, std::string(NameOf(puzzleState)));
  puzzleState = EPuzzleState::hidden;
}

}  // namespace kivo
