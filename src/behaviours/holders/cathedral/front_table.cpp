/*
 * Runs a table that is unlocked by a dropped key and then raised and lowered by taps. The saved
 * puzzle events set the first state; after that a drop or a tap starts the routine Move, which
 * goes through a moving state to a resting one. SetAnimState is the one place that changes the
 * state, triggers the animator and tells others whether the holder inside is to be shown.
 */
#include "behaviours/holders/cathedral/front_table.h"

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/kinds/name_of.h"

namespace kivo {
namespace {

using enum KivoHolderCathedralFrontTable::EAnimState;

constexpr int kUnlockSound = 20006;

}  // namespace

void KivoHolderCathedralFrontTable::SetUp() {
  KivoHolderAreaDropper::SetUp();
  colKeyhole = At<Collider2D>("main/keyhole");
  colTable = At<Collider2D>("main/table");
  colInstrument = At<Collider2D>("main/music");
  amtMain = At<Animator>("main");
  tip_.Attach(At<Animator>("tip"));

  WhenClicked(&KivoHolderCathedralFrontTable::OnClickEventHandle);
  OnFirstLoad(&KivoHolderCathedralFrontTable::InitLocalState);
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
         &KivoHolderCathedralFrontTable::PuzzleItemTriggerHandle);
}

bool KivoHolderCathedralFrontTable::CanBeSelected(const UnitHit& current,
                                                  std::span<const UnitHit>) {
  const RaycastHit2D& hit = current.value;
  // The keyhole and the table top are never active together, see ShowLock, so a tap finds one or
  // the other.
  return hit.Is(colKeyhole) || hit.Is(colTable) || hit.Is(colInstrument);
}

void KivoHolderCathedralFrontTable::DropOverHandle(KivoPlacerDecoratorBase& placer) {
  const Vec2 foot = Vec2(placer.Root().Position()) + placer.DropNodeOffset();
  // The drop point is meant for the foot, so the offset is added to find it and taken off again to
  // place the root. With the root at (3, 5) and an offset of (0, -1) the foot is at (3, 4); a drop
  // point of (3, 2) puts the root at (3, 3).
  placer.Root().SetPosition(Vec3(GetDropPoint(foot) - placer.DropNodeOffset(), 0));
}

void KivoHolderCathedralFrontTable::InitLocalState() {
  const bool locked = !PuzzleDone(EPuzzleEvent::CATHEDRAL_FRONTTABLE_UNLOCED);
  ifInstrumentCollected = PuzzleDone(EPuzzleEvent::CATHEDRAL_FRONTTABLE_HARP);
  colInstrument->GetNode().SetActive(!ifInstrumentCollected);
  ShowLock(locked);
  Events().dispatch(HVGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS, Handle<Node>(At("main")));
  // The state is still Invalid at this point, so the call passes the test for no change and
  // announces the lowered table.
  SetAnimState(down);
  if (locked) tip_.Start(this);
}

void KivoHolderCathedralFrontTable::ShowLock(bool locked) {
  colKeyhole->GetNode().SetActive(locked);
  colTable->GetNode().SetActive(!locked);
}

void KivoHolderCathedralFrontTable::SetAnimState(EAnimState state) {
  if (state == animState) return;
  // The enumerator's name is the trigger here and the animation that Move waits for, so renaming
  // one breaks the link to the animator.
  amtMain->SetTrigger(NameOf(state));
  animState = state;
  // What lies inside stays in sight until the table is all the way down.
  if (state == movedown) return;
  // One full round sends true for moveup, true for up, nothing for movedown and false for down.
  Events().dispatch(HVGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE, state != down);
}

std::optional<bool> KivoHolderCathedralFrontTable::PuzzleItemTriggerHandle(
    std::vector<RaycastHit2D> hits, int item) {
  // Three answers: none for an item that does not concern the table, false for the key dropped
  // elsewhere, true once it has unlocked.
  if (item != EBagItem::WallKey) return std::nullopt;
  if (!DroppedOn(hits, colKeyhole)) return false;

  Interaction().PlaySmokeEffAtPos(colKeyhole->GetNode().Position());
  ReportPuzzleDone(EPuzzleEvent::CATHEDRAL_FRONTTABLE_UNLOCED);
  tip_.Dismiss();
  ShowLock(false);
  PlaySound(kUnlockSound);
  StartMoving(moveup, up);
  return true;
}

void KivoHolderCathedralFrontTable::OnClickEventHandle(KivoGesture& gesture) {
  if (gesture.IsOn(colInstrument)) {
    // The puzzle event is marked only when the trail arrives. The flag is set at once, so that
    // Move does not flare over an item already on its way.
    ifInstrumentCollected = true;
    CollectIntoBag(colInstrument->GetNode(), EPuzzleEvent::CATHEDRAL_FRONTTABLE_HARP,
                   EBagItem::Harp);
  } else if (gesture.IsOn(colTable)) {
    // While the table is moving neither branch applies, so a tap has no effect until it rests.
    if (animState == down) {
      StartMoving(moveup, up);
    } else if (animState == up) {
      StartMoving(movedown, down);
    }
  } else if (gesture.IsOn(colKeyhole)) {
    tip_.Prolong();
  }
}

void KivoHolderCathedralFrontTable::StartMoving(EAnimState tween, EAnimState target) {
  // Ends the previous routine, so that two of them cannot set the state in turn.
  motion_.Stop();
  motion_ = Run(Move(tween, target));
}

Routine KivoHolderCathedralFrontTable::Move(EAnimState tween, EAnimState target) {
  SetAnimState(tween);
  co_await WaitUntil([this, tween] { return amtMain->Finished(NameOf(tween)); });
  SetAnimState(target);
  // Checked after the wait, since the instrument can be taken while the table rises.
  if (target == up && !ifInstrumentCollected) {
    Interaction().PlayFlareEffAtPos(colInstrument->GetNode().Position());
  }
}

}  // namespace kivo
