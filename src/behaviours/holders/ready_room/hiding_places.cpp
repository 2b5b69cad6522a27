/*
 * Lets two holders each give up one hidden item to the bag. Both accept selection only on the
 * item's collider, take its visibility from saved puzzle progress on first load, and collect it on
 * a tap. The crown also makes its necklace depend on what it holds, and checks again after each
 * placement and departure.
 */
#include "behaviours/holders/ready_room/hiding_places.h"

#include "behaviours/bag.h"
#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {

void KivoHolderCrown::InitNode() { colNecklace = At<Collider2D>("necklace"); }

void KivoHolderCrown::SetUp() {
  KivoHolderDecorator::SetUp();
  OnFirstLoad(&KivoHolderCrown::InitCrownState);
  WhenClicked(&KivoHolderCrown::OnClickHandle);
}

bool KivoHolderCrown::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  return current.value.Is(colNecklace);
}

Node* KivoHolderCrown::SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer,
                                         int holdTypeId, bool ifOrder) {
  Node* area = KivoHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // Comes after the base call so that the newcomer is counted. The result needs no check, because
  // the update goes by the units actually held.
  UpdateNecklace();
  return area;
}

void KivoHolderCrown::InitCrownState() {
  ifNecklaceCollected = PuzzleDone(EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED);
  UpdateNecklace();
}

void KivoHolderCrown::OnClickHandle(const KivoGesture& gesture) {
  if (!gesture.IsOn(colNecklace)) return;
  // Set before collecting, because a unit that leaves later runs UpdateNecklace, which would
  // otherwise show the necklace again.
  ifNecklaceCollected = true;
  CollectIntoBag(colNecklace->GetNode(), EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED,
                 EBagItem::Necklace);
}

void KivoHolderCrown::UpdateNecklace() {
  // With one unit held the necklace is hidden; at zero it shows, unless it has been collected.
  colNecklace->GetNode().SetActive(!ifNecklaceCollected && ContainedUnits().Count() == 0);
}

void KivoHolderReadyroomDesk::SetUp() {
  KivoHolderDecorator::SetUp();
  colCloth = At<Collider2D>("handkerchief");
  OnFirstLoad(&KivoHolderReadyroomDesk::InitDeskState);
  WhenClicked(&KivoHolderReadyroomDesk::OnClickHandle);
}

bool KivoHolderReadyroomDesk::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  return current.value.Is(colCloth);
}

void KivoHolderReadyroomDesk::InitDeskState() {
  // The cloth's visibility comes from progress alone, whatever the desk holds.
  colCloth->GetNode().SetActive(!PuzzleDone(EPuzzleEvent::READYROOM_HANDKERCHIEF_COLLECTED));
}

void KivoHolderReadyroomDesk::OnClickHandle(const KivoGesture& gesture) {
  if (!gesture.IsOn(colCloth)) return;
  CollectIntoBag(colCloth->GetNode(), EPuzzleEvent::READYROOM_HANDKERCHIEF_COLLECTED,
                 EBagItem::Handkerchief);
}

}  // namespace kivo
