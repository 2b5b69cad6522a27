/*
 * Decides what plates accept and how they look while in use. The food plate takes food or another
 * plate, and one flag set on stacking closes it to everything else. The round plate narrows the
 * base rules to food, and the cover's place hides or shows a plate that it finds by id in its
 * scene.
 */
#include "behaviours/holders/common/plates.h"

#include "behaviours/move/placers/role_related_placer.h"
#include "engine/physics/collider.h"
#include "interaction/units/renumber.h"

namespace kivo {
namespace {

bool IfPlacerIsPlate(IKivoPlacer& placer) {
  return FindBehaviour<KivoHolderFoodPlate>(placer.AsUnit()) != nullptr;
}

}  // namespace

void KivoHolderFoodPlate::InitNode() { collider_ = At<Collider2D>("collider"); }

bool KivoHolderFoodPlate::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  return current.value.Is(collider_);
}

bool KivoHolderFoodPlate::GetHolderFilterCondition(const RaycastHit2D& hit) {
  return hit.Is(collider_) || KivoHolderDecorator::GetHolderFilterCondition(hit);
}

bool KivoHolderFoodPlate::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  // This value only stands when the next line refuses; otherwise the base writes its own answer
  // over it.
  validHoldId = kPolygonHold;
  if (ifSetPlate_ || !(IsEatablePlacer(placer) || IfPlacerIsPlate(placer))) return false;
  return KivoHolderDecorator::CanPlacerPutOnThisHolder(placer, validHoldId);
}

Node* KivoHolderFoodPlate::SetPlacerOnHolder(const RaycastHit2D&, KivoPlacerDecoratorBase& placer,
                                             int holdTypeId, bool) {
  // Hold is called directly, so food stays where it was let go and no PLACER_SET_ON_HOLDER_SUCCESS
  // is sent. Only a plate is moved, to the stacking node.
  Node* area = Hold(placer, holdTypeId);
  if (area && IfPlacerIsPlate(placer)) {
    placer.Root().SetPosition(At("plateroot").Position());
    ifSetPlate_ = true;
  }
  return area;
}

void KivoHolderFoodPlate::RemovePlacerFromHolderHandle(KivoIndex placer) {
  KivoHolderDecorator::RemovePlacerFromHolderHandle(placer);
  ifSetPlate_ = false;
}

// The image is numbered before the contents, which continue from its result. With a base of 10 the
// image starts at 11 and the food is drawn over it.
void KivoHolderFoodPlate::ReOrder(int baseOrder, bool ifSaveOrder) {
  SaveOrder(baseOrder, ReOrderHoldedUnits(NumberNode(At("img"), baseOrder + 1)), ifSaveOrder);
}

bool KivoHolderRoundPlate::CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) {
  validHoldId = kPolygonHold;
  return IsEatablePlacer(placer) &&
         UntouchableHolder::CanPlacerPutOnThisHolder(placer, validHoldId);
}

void KivoHolderRoundPlateCover::SetUp() {
  UntouchableHolder::SetUp();
  // The search is repeated on each load until the plate is found, as it may not be in the scene
  // yet.
  OnEveryLoad([this] {
    if (!roundPlateHolder_) roundPlateHolder_ = FindInMyScene(ROUND_COVER_ID);
  });
}

Node* KivoHolderRoundPlateCover::SetPlacerOnHolder(const RaycastHit2D& hit,
                                                   KivoPlacerDecoratorBase& placer, int holdTypeId,
                                                   bool ifOrder) {
  Node* area = UntouchableHolder::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A refused cover must leave the plate visible.
  if (area) ShowPlate(false);
  return area;
}

void KivoHolderRoundPlateCover::RemovePlacerFromHolderHandle(KivoIndex placer) {
  UntouchableHolder::RemovePlacerFromHolderHandle(placer);
  ShowPlate(true);
}

void KivoHolderRoundPlateCover::ShowPlate(bool shown) {
  // The plate may never have been found, or may have been disposed since.
  if (roundPlateHolder_.IsLive()) roundPlateHolder_->Root().SetActive(shown);
}

}  // namespace kivo
