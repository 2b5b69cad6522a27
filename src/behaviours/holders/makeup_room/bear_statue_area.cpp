/*
 * Moves a niche along with a statue and lets its diamond be collected once. The first load finds
 * the statue and notes where both stand; from then on each frame shows or hides the niche by the
 * statue's state and copies its movement. The event for the finished rise opens the niche to
 * things, and a tap on the diamond puts it into the bag.
 */
#include "behaviours/holders/makeup_room/bear_statue_area.h"

#include <stdexcept>

#include "behaviours/bag.h"
#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {
namespace {

constexpr int kBearStatueUnit = 15070;

}  // namespace

void KivoHolderBearStatueArea::SetUp() {
  KivoHolderAreaDropper::SetUp();
  colDiamond = At<Collider2D>("diamond");
  OnFirstLoad(&KivoHolderBearStatueArea::OnSceneLoadedHandle);
  EveryFrame(&KivoHolderBearStatueArea::UpdateHandle);
  Listen(HVGameEvent::BEAR_STATUE_MOVEUP_FINISHED, &KivoHolderBearStatueArea::BearMoveOverHandle);
  WhenClicked(&KivoHolderBearStatueArea::OnClickHandle);
}

bool KivoHolderBearStatueArea::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  return current.value.Is(colDiamond);
}

bool KivoHolderBearStatueArea::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  return risen_ && KivoHolderAreaDropper::CanPlacerPutOnThisHolder(placer, validHoldId);
}

void KivoHolderBearStatueArea::OnSceneLoadedHandle() {
  IKivoUnit* statue = FindInMyScene(kBearStatueUnit);
  if (!statue) throw std::runtime_error("no bear statue stands on " + Root().Path());
  statueIns = FindBehaviour<BearStatueBehaviour>(*statue);
  originPos = Root().Position();
  startSyncPos = statueIns->trsMain->Position();
  // A diamond that was collected earlier stays hidden, and ifDiamondCollected also keeps the flare
  // away from its empty spot.
  ifDiamondCollected = PuzzleDone(EPuzzleEvent::BEAR_DIAMOND_COLLECTED);
  colDiamond->GetNode().SetActive(!ifDiamondCollected);
  Root().SetActive(false);
}

void KivoHolderBearStatueArea::UpdateHandle() {
  // There is nothing to follow before the first load. After it, this step has to run while the
  // root is inactive too, since it is what activates it.
  if (!statueIns) return;
  Root().SetActive(statueIns->BearState() == BearStatueBehaviour::EBearState::move);
  // Worked out from the starting positions each time, so no error adds up over the frames. With
  // the niche at height 1 and the statue's part risen from 4 to 6, the niche goes to 1 + 6 - 4 =
  // 3.
  Root().SetPosition(originPos + statueIns->trsMain->Position() - startSyncPos);
}

void KivoHolderBearStatueArea::BearMoveOverHandle() {
  risen_ = true;
  if (!ifDiamondCollected) Interaction().PlayFlareEffAtPos(colDiamond->GetNode().Position());
}

void KivoHolderBearStatueArea::OnClickHandle(KivoGesture& gesture) {
  if (!gesture.IsOn(colDiamond)) return;
  ifDiamondCollected = true;
  CollectIntoBag(colDiamond->GetNode(), EPuzzleEvent::BEAR_DIAMOND_COLLECTED,
                 EBagItem::BearDiamond);
}

}  // namespace kivo
