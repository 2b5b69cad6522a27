/*
 * Moves a unit between holders as drag events come in. The end of a drag, or a set of hits passed
 * by event, leads to PlacerOrDropCheck, which filters and sorts the hits, offers the unit from the
 * front backwards, and has it fall if nothing takes it. holder_ and holdTypeId_ record where it
 * rests. There are two ways off a holder: SetHolder calls RemovePlacer on the old one, while
 * LeaveHolder, used for dragging, sends an event instead.
 */
#include "behaviours/move/placers/placer.h"

#include <algorithm>
#include <limits>

#include "behaviours/holders/holder.h"
#include "behaviours/surroundings.h"
#include "host/tables/data_manager.h"
#include "interaction/units/required_row.h"

namespace kivo {
namespace {

// How far in front the unit that was hit is drawn; a collider of no unit lies behind them all. Of
// several units that claim the collider, the last in the scene's order speaks.
int DrawingKey(const RaycastHit2D& hit) {
  const IKivoUnit* unit = CurrentScene().FindLastByCollider(hit.collider.Get());
  return unit ? unit->RenderOrder().OrderMin : std::numeric_limits<int>::min();
}

}  // namespace

KivoPlacerDecoratorBase::KivoPlacerDecoratorBase(std::unique_ptr<IKivoUnit> unit, int behaviourId,
                                                 int resId)
    : KivoBehaviourDecoratorBase(std::move(unit), behaviourId, resId),
      PlacerBehaviourCfg(RequiredRow(DataManager::Instance().p_kivoPlacerBehaviour, behaviourId)) {}

void KivoPlacerDecoratorBase::SetUp() {
  ListenMine(EGameEvent::START_MOVE_DRAGGER, &KivoPlacerDecoratorBase::OnStartMoveDraggerHandle);
  ListenMine(EGameEvent::DRAGGER_MOVING, &KivoPlacerDecoratorBase::DraggerMovingHandle);
  ListenMine(EGameEvent::DRAGGER_MOVE_END, &KivoPlacerDecoratorBase::OnUnitDragEndHandle);
  ListenMine(EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK,
             [this](std::vector<RaycastHit2D> hits) {
               LoadUnitBaseData();
               PlacerOrDropCheck(std::move(hits));
             });
}

void KivoPlacerDecoratorBase::Dispose() {
  KivoBehaviourDecoratorBase::Dispose();
  SetHolder(nullptr);
}

bool KivoPlacerDecoratorBase::IsStoredInSceneUnits() const {
  // While it is held it does not count among the scene's own units, whatever the base class would
  // answer.
  return !holder_ && KivoBehaviourDecoratorBase::IsStoredInSceneUnits();
}

void KivoPlacerDecoratorBase::SetHolder(IKivoHolder* holder) {
  if (holder_ == holder) return;
  // holder_ is emptied before the call, so if RemovePlacer leads back to SetHolder(nullptr), that
  // returns at once instead of recursing.
  if (const auto before = std::exchange(holder_, nullptr)) before->RemovePlacer(*this);
  holder_ = holder;
  if (!holder) holdTypeId_ = kNotHeld;
}

std::vector<Vec2> KivoPlacerDecoratorBase::CheckPoints(int holdTypeId) const {
  const Node* placerRoot = Root().Find(PLACER_ROOT_NAME);
  const Node* group = placerRoot ? placerRoot->Find(HoldNodeName(holdTypeId)) : nullptr;
  // A unit that lacks "placeRoot", or the group for this hold type, gives an empty list and no
  // error.
  if (!group) return {};
  std::vector<Vec2> points;
  for (const auto& point : group->Children()) points.emplace_back(point->Position());
  return points;
}

void KivoPlacerDecoratorBase::DraggerMovingHandle() {
  // A rollback may have taken it home while a finger holds it. The finger wins.
  LeaveHolder();
}

void KivoPlacerDecoratorBase::OnUnitDragEndHandle(Ray dropRay) {
  PlacerOrDropCheck(HitsAt(dropRay.origin));
}

void KivoPlacerDecoratorBase::PlacerOrDropCheck(std::vector<RaycastHit2D> hits) {
  if (PlacerSetUpCheck(std::move(hits))) return;
  // Hits that came by event need no drag before them, so the unit may still be on a holder that
  // has to be told.
  SetHolder(nullptr);
  Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, UnitIndex());
}

bool KivoPlacerDecoratorBase::PlacerSetUpCheck(std::vector<RaycastHit2D> hits) {
  // The unit's own colliders must go, or it could be offered to itself.
  std::erase_if(
      hits, [this](const RaycastHit2D& hit) { return !hit || OwnsCollider(hit.collider.Get()); });
  // Highest order first. The sort is stable, so hits with orders 5, 9, 5 become 9, 5, 5 with the
  // two fives in the order they came.
  std::ranges::stable_sort(hits, std::greater(), DrawingKey);
  return CheckInputCollider(hits);
}

bool KivoPlacerDecoratorBase::CheckInputCollider(std::span<const RaycastHit2D> hits) {
  // Stops at the first holder that takes the unit; a refusal only moves on to the next hit.
  return std::ranges::any_of(hits, [this](const RaycastHit2D& hit) {
    KivoHolderDecorator* holder = GetHolderFilterCondition(hit);
    return holder && OfferTo(*holder, hit);
  });
}

KivoHolderDecorator* KivoPlacerDecoratorBase::GetHolderFilterCondition(const RaycastHit2D& hit) {
  for (const auto& holder : KivoHolderDecorator::AllHolders()) {
    if (holder->GetHolderFilterCondition(hit)) return holder.Get();
  }
  return nullptr;
}

bool KivoPlacerDecoratorBase::OfferTo(KivoHolderDecorator& holder, const RaycastHit2D& hit) {
  int holdTypeId = kNotHeld;
  if (!holder.CanPlacerPutOnThisHolder(*this, holdTypeId)) return false;
  // A holder may say yes and then have nowhere to put it.
  if (!holder.SetPlacerOnHolder(hit, *this, holdTypeId, true)) return false;
  CurrentScene().ReorderAll(&holder.Outermost());
  return true;
}

void KivoPlacerDecoratorBase::LeaveHolder() {
  // Picking up and every later drag movement both come here, so all calls after the first must do
  // nothing.
  if (!holder_) return;
  // The event names the holder, so it has to go out before holder_ is cleared.
  Events().dispatch(EGameEvent::START_MOVE_PLACER_FROM_HOLDER,
                    DKValue{UnitIndex(), holder_->AsUnit().UnitIndex()});
  holder_ = nullptr;
  holdTypeId_ = kNotHeld;
  PutUnderSceneRoot(*this);
  LoadUnitBaseData();
}

void KivoPlacerRemoveMask::OnStartMoveDraggerHandle() {
  KivoPlacerNormal::OnStartMoveDraggerHandle();
  At("mask").SetActive(false);
}

}  // namespace kivo
