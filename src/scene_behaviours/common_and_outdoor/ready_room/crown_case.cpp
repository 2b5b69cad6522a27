/*
 * Opens a case at a tap on its cover and puts the necklace in the bag at a tap on that.
 * ChangeCrownState keeps the animator and the necklace's visibility in step with the state, and
 * the saved event keeps a necklace that was already taken from showing again.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/crown_case.h"

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/kinds/name_of.h"

namespace kivo {

void ReadyroomCrownCase_CB::SetUp() {
  colNecklace = At<Collider2D>("necklace");
  colCover = At<Collider2D>("cover");
  OnFirstLoad([this] {
    ifNecklaceCollected = PuzzleDone(EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED);
    ChangeCrownState(ECrownState::closed);
  });
  WhenClicked(&ReadyroomCrownCase_CB::OnClickHandle);
}

void ReadyroomCrownCase_CB::OnClickHandle(const KivoGesture& gesture) {
  // Once the case is open this no longer matches, so a tap that hits both colliders takes the
  // necklace.
  if (gesture.IsOn(colCover) && crownState != ECrownState::open) {
    ChangeCrownState(ECrownState::open);
  } else if (gesture.IsOn(colNecklace)) {
    ifNecklaceCollected = true;
    CollectIntoBag(colNecklace->GetNode(), EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED,
                   EBagItem::Necklace);
  }
}

void ReadyroomCrownCase_CB::ChangeCrownState(ECrownState state) {
  crownState = state;
  At<Animator>().SetTrigger(NameOf(state));
  Node& necklace = colNecklace->GetNode();
  necklace.SetActive(state != ECrownState::closed && !ifNecklaceCollected);
  // Setting closed has just hidden the necklace, so the flare comes only when the case opens on
  // one that is still there.
  if (necklace.IsActive()) Interaction().PlayFlareEffAtPos(necklace.Position());
}

}  // namespace kivo
