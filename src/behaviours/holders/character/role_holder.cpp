/*
 * Connects a character's events to its view and body, and keeps its four possessions with it
 * through scene changes and disposal. SetUp enters the character in a shared list, subscribes the
 * handlers and gives the body its reorder callbacks before the default clothes are loaded. Dispose
 * takes it off the list and disposes of what it wears and carries. The queries at the end read the
 * pose from the full body, which a view may lack.
 */
#include "behaviours/holders/character/role_holder.h"

#include "behaviours/move/placers/wearable_placers.h"
#include "behaviours/surroundings.h"
#include "engine/core/immortal.h"
#include "host/tables/data_manager.h"
#include "interaction/units/required_row.h"
#include "interaction/views/body/role_body.h"

namespace kivo {
namespace {

using Roles = std::vector<Handle<KivoHolderRoleNew>>;

// An empty hand hands back the order it was given, so the next layer goes on from there without a
// gap.
int ReorderHandheld(const KivoHolderRoleNew::Possession& item, int baseOrder) {
  return item ? StackUp({&item->Outermost()}, baseOrder) : baseOrder;
}

}  // namespace

const Roles& KivoHolderRoleNew::AllRoles() { return Immortal<Roles>(); }

void KivoHolderRoleNew::SetUp() {
  KivoHolderDecorator::SetUp();
  Immortal<Roles>().emplace_back(this);
  ListenMine(EGameEvent::SET_PLACER_ON_ROLE, [this](KivoIndex item, EBodyColliderType part,
                                                    bool ifEffect) {
    // The event must name a unit with a KivoPlacerRoleRelated behaviour, because the result is
    // dereferenced at once.
    SetPlacerOnRoleHandle(*Possession(FindBehaviour<KivoPlacerRoleRelated>(item)), part, ifEffect);
  });
  RelayPosesToBody();
  InitRoleViewCallbacks();
  LoadDefaultClothes();
}

void KivoHolderRoleNew::Dispose() {
  KivoHolderDecorator::Dispose();
  // Leaves the list before its possessions go, so code that walks AllRoles during their disposal
  // no longer meets this character.
  std::erase(Immortal<Roles>(), this);
  // The braces copy the handles, so a slot that is emptied on the way does not disturb the loop.
  for (const Possession& item : {Clothes, Headwear, LefthandItem, RighthandItem}) {
    if (item) Interaction().DisposeUnit(item->UnitIndex());
  }
}

void KivoHolderRoleNew::RelayPosesToBody() {
  const Handle<KivoRoleView> view = RoleUnitView();
  // The relays put the view in front of the values: (left, position) goes out as (view, left,
  // position), which tells listeners whose body is meant.
  ListenMine(EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS, [view](bool left, Vec2 position) {
    Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP_AT_POS, DKValue{view, left, position});
  });
  ListenMine(EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP, [view](bool left, float x) {
    Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP, DKValue{view, left, x});
  });
  ListenMine(EGameEvent::INFORM_ROLEUNIT_QUIT_HANGUP_STATE,
             [view] { Events().dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE, view); });

  Listen(EGameEvent::INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING, [this](KivoIndex index) {
    const IKivoUnit* item = FindUnit(index);
    // The middle test matters: without it two units that are both in no scene would count as being
    // together.
    if (!item || !UnitInScene() || item->UnitInScene() != UnitInScene()) return;
    Body().CheckHandheldItemApproaching(item->Root());
  });
  Listen(EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE,
         [this](Handle<IKivoScene> scene, bool on) {
           // This event goes to a whole scene, so characters that lie or hang ignore it, whether
           // it turns the effect on or off. The event for one character below has no such
           // condition.
           if (scene && scene == UnitInScene() && IsUpright())
             Body().SetIfOpenMoveInertiaEffect(on);
         });
  ListenMine(EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE,
             [this](bool on) { Body().SetIfOpenMoveInertiaEffect(on); });

  ListenMine(EGameEvent::START_MOVE_DRAGGER, [this] { Body().StartDragRole(); });
  ListenMine(EGameEvent::DRAGGER_MOVE_END, [this](Ray) { Body().EndDragRole(); });
  ListenMine(EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE, [view] {
    if (RoleBody* body = view->FullBody()) body->SetAsSeatedState();
  });
  ListenMine(EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE,
             &KivoHolderRoleNew::RoleTryStandFromSeatedStateHandle);
}

void KivoHolderRoleNew::RoleTryStandFromSeatedStateHandle() {
  RoleBody* body = RoleUnitView().FullBody();
  if (body && body->ifSeated()) body->StandupFromSeatedState();
}

void KivoHolderRoleNew::InitRoleViewCallbacks() {
  // Looks the headwear up again at each call, so the callbacks are set once and follow every
  // change of hat. It gives null for a bare head or another kind of placer, and the order then
  // passes through unchanged.
  const auto hat = [this] { return dynamic_cast<KivoPlacerRoleRelatedHeadwear*>(Headwear.Get()); };
  Body().SetForeHeadwearReorderAct(
      Bind(this, [hat](int base) { return hat() ? hat()->ForeReorder(base) : base; }));
  Body().SetBackHeadwearReorderAct(
      Bind(this, [hat](int base) { return hat() ? hat()->BackReorder(base) : base; }));
  Body().SetLeftHandheldReorderAct(
      Bind(this, [this](int base) { return ReorderHandheld(LefthandItem, base); }));
  Body().SetRightHandheldReorderAct(
      Bind(this, [this](int base) { return ReorderHandheld(RighthandItem, base); }));
}

const kivoRoleItem& KivoHolderRoleNew::KivoRoleCfg() const {
  return RequiredRow(DataManager::Instance().p_kivoRole, HolderBehaviourCfg.kivoRoleId);
}

bool KivoHolderRoleNew::IsLying() const {
  const RoleBody* body = RoleUnitView().FullBody();
  return body && body->IfLying();
}

bool KivoHolderRoleNew::IsUpright() const {
  const RoleBody* body = RoleUnitView().FullBody();
  // Not the opposite of IsLying: without a full body both are false.
  return body && !body->IfLying() && !body->IfHanging();
}

void KivoHolderRoleNew::MoveWithPossessions(IKivoScene* scene) {
  // The possessions are units of their own and do not follow by themselves, so each is moved too.
  // A null scene takes them all out.
  MoveToScene(*this, scene);
  for (const Possession& item : {Clothes, Headwear, LefthandItem, RighthandItem}) {
    if (item) MoveToScene(*item, scene);
  }
}

bool KivoHolderRoleNew::CanBeSelected(const UnitHit& current, std::span<const UnitHit> triggers) {
  const UnitHit* deciding = nullptr;
  const auto partOf = [this](const UnitHit& hit) {
    return Body().ColliderTypeOf(hit.value.collider.Get());
  };
  for (const UnitHit& hit : triggers) {
    // Relies on EBodyColliderType running from small parts to large. With own hits of values 1, 3
    // and 2 the second decides; between equals the first one stays, as the comparison is strict.
    if (hit.key == UnitIndex() && (!deciding || partOf(hit) > partOf(*deciding))) deciding = &hit;
  }
  // Without a hit on this unit there is nothing to decide by, and the answer is false.
  return deciding && current.value.Is(deciding->value.collider);
}

void KivoHolderRoleNew::ReOrder(int baseOrder, bool ifSaveOrder) {
  UnitView().ReOrder(baseOrder, ifSaveOrder);
}

}  // namespace kivo
