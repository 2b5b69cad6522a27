/*
 * Runs the bouquet, the shelf and the base of the cage. On first load each looks up whether the
 * cage was opened before: the bouquet and the base then vanish, and the shelf is unlocked.
 * Otherwise the first two start a routine, and the event of the opening unlocks bouquet and shelf.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/cage_parts.h"

#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/renumber.h"

namespace kivo {
namespace {

bool CageWasOpened() { return PuzzleDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED); }

}  // namespace

void CathderalCageBouquet_CB::SetUp() {
  trsBouquet = At("bouquet");
  OnFirstLoad([this] {
    if (CageWasOpened()) {
      Root().SetActive(false);
    } else {
      Run(ReleaseWhenCageOpens());
    }
  });
  // Only raises a flag; the routine started on load does the releasing.
  Listen(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, [this] { ifCageUnlocked = true; });
}

Routine CathderalCageBouquet_CB::ReleaseWhenCageOpens() {
  co_await WaitUntil([this] { return ifCageUnlocked; });
  Interaction().PlaySmokeEffAtPos(trsBouquet->Position());
  // Nothing below waits, so the rest still runs in this same step.
  Root().SetActive(false);

  IKivoUnit& bouquet = KivoInteractUtils::SpawnUnit(TARGET_BOUQUET_ID, *UnitInScene());
  bouquet.Root().SetPosition(trsBouquet->Position());
  // As if a finger had let go of it there.
  const Ray ray{FindBehaviour<KivoDraggerDecorator>(bouquet)->GetDragEndValidatePos()};
  Events().dispatch(EGameEvent::DRAGGER_MOVE_END, DKValue{bouquet.UnitIndex(), ray});
}

void CathedralCageShelf_CB::SetUp() {
  colHead = At<Collider2D>("head");
  colClothes = At<Collider2D>("clothes");
  OnFirstLoad([this] { ifCageUnlocked = CageWasOpened(); });
  WhenDragStarts(&CathedralCageShelf_CB::OnBeginDragHandle);
  Listen(HVGameEvent::CATHEDRAL_DOOR_STATE, [this](bool open) { ifDoorOpened = open; });
  Listen(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, [this] { ifCageUnlocked = true; });
}

void CathedralCageShelf_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  // Each part is numbered from where the one before left off, starting at 11 for a base of 10.
  // "head/fore" has its own turn, after "bg".
  int last = baseOrder + 1;
  for (const char* path : {"head", "bg", "head/fore", "clothes"}) last = NumberNode(At(path), last);
  SaveOrder(baseOrder, last, ifSaveOrder);
}

void CathedralCageShelf_CB::OnBeginDragHandle(KivoGesture& gesture) {
  if (!ifDoorOpened || !ifCageUnlocked || handOver_.IsCarrying()) return;
  if (!gesture.IsOn(colHead) && !gesture.IsOn(colClothes)) return;
  Node& slot = gesture.FirstCollider->GetNode();
  // Another finger may have taken it since this one came down.
  if (!slot.IsActive()) return;

  // Hidden before the hand-over, so that a second finger fails the test above.
  slot.SetActive(false);
  handOver_.BeginWithNew(gesture.IsOn(colHead) ? kHeadPieceId : kClothesId, gesture);
}

void CathedralCageBase_CB::SetUp() {
  OnFirstLoad([this] {
    if (CageWasOpened()) {
      Root().SetActive(false);
    } else {
      Run(FollowCover());
    }
  });
}

Routine CathedralCageBase_CB::FollowCover() {
  const Handle<IKivoUnit> TargetUnit = FindInMyScene(TARGET_SYNC_ID);
  // Tested again each frame, so the routine ends when the handle no longer holds a unit, and at
  // once if none was found.
  while (TargetUnit) {
    Root().SetPosition(TargetUnit->Root().Position());
    co_await NextFrame();
  }
}

}  // namespace kivo
