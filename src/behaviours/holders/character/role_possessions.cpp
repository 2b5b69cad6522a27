/*
 * Keeps what a character wears and holds in four slots: headwear, clothes, left hand and right
 * hand. SetPlacerOnRoleHandle decides whether an arriving item is eaten, held or worn. Keep fills
 * a slot and Release empties it, so the layer change made by one is undone by the other. A
 * replaced item goes back to the scene through DropHandPlacer or Discard, and Discard can set off
 * further placements before it returns. Items that are picked up or taken in another way leave
 * through the last two methods.
 */
#include "behaviours/holders/character/role_holder.h"

#include <fmt/format.h>

#include "behaviours/behaviour_ui.h"
#include "behaviours/move/draggers/role_dragger.h"
#include "behaviours/surroundings.h"
#include "host/audio/audio_module.h"
#include "host/audio/sounds.h"
#include "host/tables/data_manager.h"
#include "host/util/extensions.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/views/body/role_body.h"

namespace kivo {
namespace {

// Numbers a piece of clothing together with its wearer.
int OutfitKey(const IKivoUnit& piece, int roleId) {
  // The remainder drops the leading part of the asset id: asset 131005 on role 12 gives 1005 +
  // 1200 = 2205. HeadwearOffsetFor looks up its rows by this number, so a change here needs
  // matching table keys.
  return piece.UnitView().KivoAssetCfg().id % 130000 + roleId * 100;
}

// An empty slot matches no index.
bool Is(const KivoHolderRoleNew::Possession& item, KivoIndex index) {
  return item && item->UnitIndex() == index;
}

// Empties a slot. Its item returns to the scene's layers, if the character is above the HUD.
KivoHolderRoleNew::Possession Release(KivoHolderRoleNew::Possession& slot) {
  // The slot is emptied before anything else happens, and the local handle keeps the item
  // reachable for the caller.
  const KivoHolderRoleNew::Possession item = std::exchange(slot, nullptr);
  // RemovePlacer also comes here for items being disposed, and a disposed one must not have its
  // nodes touched.
  if (item && !item->ifDisposed()) SetInUiLayers(item->Root(), false);
  return item;
}

}  // namespace

// WholeBody leaves the choice of slot to the item's own ifHeadwear and ifClothes flags, while the
// hand items name their side.
void KivoHolderRoleNew::LoadDefaultClothes() {
  const kivoRoleItem& role = KivoRoleCfg();
  WearClothes(role.defaultClothes, EBodyColliderType::WholeBody);
  WearClothes(role.defaultHeadwear, EBodyColliderType::WholeBody);
  WearClothes(role.defaultLeftHand, EBodyColliderType::LeftHand);
  WearClothes(role.defaultRightHand, EBodyColliderType::RightHand);
}

// An id of 0 means that the role has nothing for that part.
void KivoHolderRoleNew::WearClothes(int unitCfgId, EBodyColliderType part) {
  if (unitCfgId == 0) return;
  IKivoUnit& item = KivoInteractUtils::GenerateNewUnit(unitCfgId, UnitInScene());
  item.LoadUnitBaseData();
  // The name starts with the outfit key, so the number that an offset row needs can be read off
  // the node.
  item.Root().name = fmt::format("{}\t{}{}", OutfitKey(item, KivoRoleCfg().id),
                                 item.KivoUnitCfg().unitName, KivoRoleCfg().name);
  // The values after the character's index line up with the parameters of SetPlacerOnRoleHandle;
  // the false keeps smoke and sound away from default clothes.
  Events().dispatch(EGameEvent::SET_PLACER_ON_ROLE,
                    DKValue{UnitIndex(), item.UnitIndex(), part, false});
  MoveToScene(item, UnitInScene());
}

// The order of the tests matters. Food at the mouth is eaten, but anything else there falls
// through to the worn-or-held choice. A named hand wins over the item's flags, so a hat given to a
// hand is held and not worn.
void KivoHolderRoleNew::SetPlacerOnRoleHandle(KivoPlacerRoleRelated& item, EBodyColliderType part,
                                              bool ifEffect) {
  using enum EBodyColliderType;
  if (part == Invalid) return;
  if (part == Mouse && FindBehaviour<IKivoEatable>(item)) return Eat(item);
  if (part == LeftHand || part == RightHand) return SetPlacerAtHand(item, part == LeftHand);

  if (item.ifHeadwear) {
    Events().dispatch(EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT, item.UnitIndex());
    PutOnHeadwear(item, ifEffect);
  } else if (item.ifClothes) {
    PutOnClothes(item, ifEffect);
  } else {
    // An item that can't be worn goes to the hand that the body picks from the item's position.
    SetPlacerAtHand(item, Body().TargetPosApproachLeftOrRight(item.Root().Position()) == LeftHand);
  }
}

void KivoHolderRoleNew::Eat(KivoPlacerRoleRelated& food) {
  Interaction().PlaySmokeEffAtPos(food.Root().Position());
  Events().dispatch(EGameEvent::START_EAT, DKValue{Handle<IBody>(Body()), food.UnitIndex()});
  PlaySound(kEatSound);
}

// The hand is chosen by reference, so that Keep writes to the member itself. An item already there
// is dropped first, because Keep overwrites the slot without looking at it.
void KivoHolderRoleNew::SetPlacerAtHand(KivoPlacerRoleRelated& item, bool left) {
  Events().dispatch(EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT, item.UnitIndex());
  Possession& hand = left ? LefthandItem : RighthandItem;
  if (hand) DropHandPlacer(hand);
  Body().SetPlacerAtHand(item, left);
  Keep(item, hand);
  Events().dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, DKValue{item.UnitIndex(), true});
  ReorderInScene();
}

// The slot stays full until LetGo, since both earlier steps still reach the item through it.
void KivoHolderRoleNew::DropHandPlacer(Possession& hand) {
  PutUnderSceneRoot(*hand);
  Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, hand->UnitIndex());
  LetGo(hand);
}

// The slot must not be empty, as the item is used without a check; callers test it first. The
// local handle is needed because Release has already cleared the slot.
void KivoHolderRoleNew::LetGo(Possession& hand) {
  const Possession item = Release(hand);
  Events().dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, DKValue{item->UnitIndex(), false});
  item->SetHolder(nullptr);
}

void KivoHolderRoleNew::Keep(KivoPlacerRoleRelated& item, Possession& slot) {
  slot = item;
  item.SetRenderOrder(KivoRenderOrder::RenderDefault);  // The character draws it from now on.
  item.SetHolder(this);
  // A character shown above the HUD takes its items to the UI layers with it, or they would be
  // drawn on another layer than their wearer.
  if (IBehaviourUi::IsPlugged() && Root().layer == IBehaviourUi::Current().UILayer()) {
    SetInUiLayers(item.Root(), true);
  }
}

// If the slot has been filled again by the time the old clothes are discarded, this returns with
// the new piece neither recorded nor shown, and without animation or effect.
void KivoHolderRoleNew::PutOnClothes(KivoPlacerRoleRelated& clothes, bool ifEffect) {
  TakeOffClothes(true);
  if (Clothes) return;  // A neighbour caught the old ones, and its own came here.
  RoleUnitView().SetClothes(clothes);
  Keep(clothes, Clothes);
  PutOnFinishHandle(ifEffect);
}

// The slot is tested again after the old piece is discarded, for the same reason as in
// PutOnClothes.
void KivoHolderRoleNew::PutOnHeadwear(KivoPlacerRoleRelated& headwear, bool ifEffect) {
  TakeOffHeadwear(true);
  if (Headwear) return;
  ResetHeadwearPos(headwear);
  Keep(headwear, Headwear);
  PutOnFinishHandle(ifEffect);
  Events().dispatch(EGameEvent::ROLE_PUTON_HEADWEAR, DKValue{UnitIndex(), headwear.UnitIndex()});
  ReorderInScene();
}

void KivoHolderRoleNew::ResetHeadwearPos(KivoPlacerRoleRelated& headwear) {
  Node& hat = headwear.Root();
  // The parent comes first, because the position and rotation set next are relative to it.
  hat.SetParent(&Body().Head()->ClothesRoot());
  hat.SetLocalPosition(Vec3(HeadwearOffset(headwear), 0));
  hat.SetLocalRotation(0);  // The head may be in mid-swing.
}

Vec2 KivoHolderRoleNew::HeadwearOffset(const IKivoUnit& headwear) const {
  return HeadwearOffsetFor(headwear, KivoRoleCfg().id).value_or(Vec2{});
}

// An empty result means that there is no row, which differs from a row with a zero offset;
// HeadwearOffset treats both as zero.
std::optional<Vec2> KivoHolderRoleNew::HeadwearOffsetFor(const IKivoUnit& headwear, int roleId) {
  const auto* row =
      DataManager::Instance().p_kivoHeadwearOffset.Dict.Find(OutfitKey(headwear, roleId));
  if (!row) return {};
  return Extensions::String2Vec2(row->offset);
}

// Only the smoke and the sound depend on ifEffect. The happy animation plays whenever there is a
// full body.
void KivoHolderRoleNew::PutOnFinishHandle(bool ifEffect) {
  if (RoleBody* body = RoleUnitView().FullBody()) body->PlayHappyAnim(1);
  if (!ifEffect) return;
  Interaction().PlayClothesEffAtPos(TrsSortRoot().Position());
  PlaySound(kChangeClothesSound);
}

// The slot is already empty when Discard sends its event, so a handler can dress the character
// again. Without ifDrop the piece just stays under the scene root.
void KivoHolderRoleNew::TakeOffClothes(bool ifDrop) {
  const Possession clothes = Release(Clothes);
  if (!clothes) return;
  clothes->SetHolder(nullptr);
  PutUnderSceneRoot(*clothes);
  clothes->LoadUnitBaseData();
  if (ifDrop) Discard(*clothes);
}

void KivoHolderRoleNew::TakeOffHeadwear(bool ifDrop) {
  const Possession headwear = Release(Headwear);
  if (!headwear) return;
  headwear->SetHolder(nullptr);
  PutUnderSceneRoot(*headwear);  // Keeping the size and tilt that it had on the head.
  Events().dispatch(EGameEvent::ROLE_TAKEOFF_HEADWEAR, DKValue{UnitIndex(), headwear->UnitIndex()});
  if (ifDrop) Discard(*headwear);
}

// A character that stands in a holder's polygon area passes the piece on to that same holder, at
// its own root position. Otherwise the piece is checked against whatever lies at its position.
void KivoHolderRoleNew::Discard(KivoPlacerRoleRelated& piece) {
  const auto* self = FindBehaviour<IKivoPlacer>(*this);
  const bool standsOnGround = HolderType() == EHolderType::RoleHolder && self &&
                              self->PlacerHolder() && self->CurHoldedId() == kPolygonHold;
  if (standsOnGround) {
    const Handle<KivoHolderDecorator> ground =
        dynamic_cast<KivoHolderDecorator*>(self->PlacerHolder());
    Events().dispatch(EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT,
                      DKValue{piece.UnitIndex(), Handle<KivoHolderDecorator>(this), ground,
                              kPolygonHold, Root().Position()});
    return;
  }

  std::vector<RaycastHit2D> hits = HitsAt(piece.Root().Position());
  // Without this the piece could be offered straight back to the character that has just shed it.
  std::erase_if(hits, [this](const RaycastHit2D& hit) { return OwnsCollider(hit.collider.Get()); });
  Events().dispatch(EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK,
                    DKValue{piece.UnitIndex(), std::move(hits)});
}

void KivoHolderRoleNew::RemovePlacerFromHolderHandle(KivoIndex placer) {
  KivoHolderDecorator::RemovePlacerFromHolderHandle(placer);
  // The piece is in the player's hand now, so it must not be discarded as well.
  if (Is(Headwear, placer)) TakeOffHeadwear(false);
  if (Is(Clothes, placer)) TakeOffClothes(false);
  if (Is(LefthandItem, placer)) LetGo(LefthandItem);
  if (Is(RighthandItem, placer)) LetGo(RighthandItem);
}

// Something other than a finger has taken the item: a rollback, or its disposal.
void KivoHolderRoleNew::RemovePlacer(KivoPlacerDecoratorBase& placer) {
  KivoHolderDecorator::RemovePlacer(placer);
  for (Possession* hand : {&LefthandItem, &RighthandItem}) {
    if (Is(*hand, placer.UnitIndex())) LetGo(*hand);
  }
  for (Possession* worn : {&Headwear, &Clothes}) {
    // Worn pieces only leave their slot: their parent and holder stay as the taker set them, and
    // no take-off event is sent.
    if (Is(*worn, placer.UnitIndex())) Release(*worn);
  }
}

}  // namespace kivo
