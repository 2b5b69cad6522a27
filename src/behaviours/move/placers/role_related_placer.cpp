/*
 * Looks for a character to take a dropped item, and leaves the rest to the base class's search for
 * holders. A drop enters through OnUnitDragEndHandle and reaches CheckInputCollider by way of the
 * base class; PutOnRoleCheck then picks a body part with BestPartHit, asks IsWelcomeOn, and sends
 * SET_PLACER_ON_ROLE. Other events scale the item for a hand or let it fall to a character's feet.
 * If the view has a shadow, LiesOnTheGround decides each frame whether it shows.
 */
#include "behaviours/move/placers/role_related_placer.h"

#include <utility>

#include "behaviours/holders/character/role_holder.h"
#include "behaviours/holders/common/area_dropper.h"
#include "behaviours/move/droppers/dropper.h"
#include "host/game_config.h"
#include "host/tables/rows.h"
#include "interaction/views/abs_kivo_view.h"
#include "interaction/views/body/role_body.h"

namespace kivo {

void KivoPlacerRoleRelated::SetUp() {
  KivoPlacerDecoratorBase::SetUp();
  // In these four columns 0 means yes.
  ifClothes = PlacerBehaviourCfg.ifClothes == 0;
  ifHeadwear = PlacerBehaviourCfg.ifHeadwear == 0;
  ifHandheld = PlacerBehaviourCfg.ifHandheld == 0;
  ifEatable = PlacerBehaviourCfg.ifEatable == 0;
  ListenMine(EGameEvent::SET_UNIT_HANDHELD_STATE,
             &KivoPlacerRoleRelated::UpdateUnitHandheldStateHandle);
  ListenMine(EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT,
             &KivoPlacerRoleRelated::RoleRelatedItemDropBesidesFootHandle);
  // Looked at each frame, since there are many ways to come to rest and to be taken up again.
  const auto* view = dynamic_cast<const AbsKivoView*>(&UnitView());
  if (view && view->Shadow().Exists()) {
    EveryFrame([this, shadow = view->Shadow()] { shadow.Show(LiesOnTheGround()); });
  }
}

void KivoPlacerRoleRelated::Dispose() {
  KivoPlacerDecoratorBase::Dispose();
  fallToFeet_.Stop();
}

void KivoPlacerRoleRelated::OnStartMoveDraggerHandle() {
  KivoPlacerDecoratorBase::OnStartMoveDraggerHandle();
  // Otherwise a fall still under way would go on pulling at the item while a finger holds it.
  fallToFeet_.Stop();
}

void KivoPlacerRoleRelated::DraggerMovingHandle() {
  KivoPlacerDecoratorBase::DraggerMovingHandle();
  if (!ifHandheld) return;
  Events().dispatch(EGameEvent::INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING, UnitIndex());
}

void KivoPlacerRoleRelated::OnUnitDragEndHandle(Ray dropRay) {
  // Read first, because being placed may take the unit out of its scene.
  const Handle<IKivoScene> scene = UnitInScene();
  KivoPlacerDecoratorBase::OnUnitDragEndHandle(dropRay);
  if (!ifHandheld) return;
  Events().dispatch(EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE, DKValue{scene, true});
}

bool KivoPlacerRoleRelated::CheckInputCollider(std::span<const RaycastHit2D> hits) {
  return PutOnRoleCheck(hits) || KivoPlacerDecoratorBase::CheckInputCollider(hits);
}

bool KivoPlacerRoleRelated::PutOnRoleCheck(std::span<const RaycastHit2D> hits) {
  for (const Handle<KivoHolderRoleNew>& role : KivoHolderRoleNew::AllRoles()) {
    const EBodyColliderType part = BestPartHit(role->Body(), hits);
    if (part == EBodyColliderType::Invalid) continue;
    // Ends the search among characters but not the drop: CheckInputCollider goes on to the
    // ordinary holders.
    if (!IsWelcomeOn(*role)) return false;

    // Settled before the event, since an eaten item counts as taken even if it ends up with no
    // holder.
    const bool isEaten = part == EBodyColliderType::Mouse && FindBehaviour<IKivoEatable>(*this);
    Events().dispatch(EGameEvent::SET_PLACER_ON_ROLE,
                      DKValue{role->UnitIndex(), UnitIndex(), part, true});
    // A dummy passes over what it cannot wear, which must then not be left in the air.
    return isEaten || PlacerHolder();
  }
  return false;
}

EBodyColliderType KivoPlacerRoleRelated::BestPartHit(const IBody& body,
                                                     std::span<const RaycastHit2D> hits) const {
  using enum EBodyColliderType;
  EBodyColliderType best = Invalid;
  for (const RaycastHit2D& hit : hits) {
    const EBodyColliderType part = body.ColliderTypeOf(hit.collider.Get());
    // The mouth takes only what is eatable, and only while the body says it is hovered. Any part
    // that is neither mouth nor whole body needs ifHandheld.
    const bool suits = part == Mouse       ? ifEatable && body.IsHoveringOnMouth(hit.collider.Get())
                       : part == WholeBody ? SuitsWholeBody()
                                           : part != Invalid && ifHandheld;
    // The lower enum value wins, whatever the order of the hits. A hat that can also be held,
    // hitting the whole body first and the left hand second, ends up with the left hand.
    if (suits && (best == Invalid || part < best)) best = part;
  }
  return best;
}

bool KivoPlacerRoleRelated::IsWelcomeOn(const KivoHolderRoleNew& role) const {
  if (role.Root().IsWithin(Root())) return false;  // The character is riding on this very thing.
  // Holder types without a case of their own welcome everything; PutOnRoleCheck then sees from
  // PlacerHolder whether the item was really put on.
  switch (role.HolderType()) {
    case EHolderType::RoleHolder:
      return role.IsUpright() && role.UnitInScene();
    case EHolderType::NoHeadEmptyBodyFakeRole:
      return ifClothes;
    case EHolderType::OnlyHeadwearRoleModelHolder:
      return ifHeadwear;
    default:
      return true;
  }
}

void KivoPlacerRoleRelated::UpdateUnitHandheldStateHandle(bool held) {
  constexpr float kInHand = GameConfig::UNIT_HANHELD_SCALE_RATIO;
  // The scale is relative, so entering and leaving must alternate. With a ratio of 0.5, a scale of
  // 1 becomes 0.5 and then 1 again, but entering twice would give 0.25.
  Root().SetLocalScale(Root().LocalScale() * (held ? kInHand : 1 / kInHand));
  // Stopping first keeps two routines from running at once, and on release it is all that ends the
  // old one.
  handStateRoutine_.Stop();
  if (held) handStateRoutine_ = Run(HandheldRoutine());
}

Routine KivoPlacerRoleRelated::HandheldRoutine() {
  // Never ends by itself. The rotation is set anew each frame because the hand that carries the
  // item may turn.
  for (;;) {
    Root().SetRotation(0);
    co_await NextFrame();
  }
}

void KivoPlacerRoleRelated::RoleRelatedItemDropBesidesFootHandle(Handle<KivoHolderDecorator> role,
                                                                 Handle<KivoHolderDecorator> ground,
                                                                 int holdTypeId, Vec3) {
  // Read before the item changes holder, so that it falls straight down from where it was let go.
  Vec3 target = Root().Position();
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
  ground->SetPlacerOnHolder({}, *this, holdTypeId, true);

  // Brings the item's drop node, not its root, level with the character's. With the character's
  // node at y = 2 and an offset of 0.5, the root goes to 1.5.
  target.y = role->TrsDropRoot().Position().y - DropNodeOffset().y;
  // The order is worked out for the place where it will land, although the fall has yet to start.
  AsIfAt(Root(), target, [&] { ground->ReorderInScene(); });
  fallToFeet_.Start(Root(), {.target = target, .waitsAFrame = false});
}

bool KivoPlacerRoleRelated::LiesOnTheGround() {
  // The unit's behaviours are all set up by the first frame.
  if (!std::exchange(ground_.dropperFound, true)) {
    ground_.dropper = FindBehaviour<KivoDropperDecorator>(*this);
  }
  const KivoDropperDecorator* dropper = ground_.dropper.Get();
  if (IsFalling() || (dropper && dropper->IsFalling())) return false;
  IKivoHolder* holder = PlacerHolder();
  // With no holder, only a dropper that has a catcher counts as lying; a unit without a dropper
  // does not.
  if (!holder) return dropper && dropper->DropperCatcher();
  if (ground_.holder != holder) {
    ground_.holder = holder;
    ground_.surface = dynamic_cast<KivoHolderAreaDropper*>(holder);
    // A floor is a holder and a catcher in one.
    ground_.isFloor = FindBehaviour<IKivoDropperCatcher>(holder->AsUnit()) != nullptr;
  }
  // Asked afresh each frame, since a surface can begin or end letting the unit fall while it stays
  // the holder.
  if (ground_.surface) return !ground_.surface->IsLettingFall(UnitIndex());
  return ground_.isFloor;
}

bool IsEatablePlacer(IKivoPlacer& placer) {
  // A placer of another family makes the cast null and counts as not eatable.
  const auto* related = dynamic_cast<KivoPlacerRoleRelated*>(&placer);
  return related && related->ifEatable;
}

}  // namespace kivo
