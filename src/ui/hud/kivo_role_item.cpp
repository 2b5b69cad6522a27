/*
 * Turns finger drags on a drawer icon into scrolling, hauling or a drop into the scene. LoadData
 * stands the live character under the icon's view, so Init has to supply that view first. A steep
 * begin of a drag makes the item the strip's haul, further drags move the view with the finger,
 * and the end either returns it or moves the character into the scene, where its own dragger
 * finishes the drop. The items share the strip's record of which one is hauled and which was
 * touched last.
 */
#include "ui/hud/kivo_role_item.h"

#include <cmath>

#include "behaviours/holders/character/role_holder.h"
#include "behaviours/move/draggers/role_dragger.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/draw/camera.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/rows.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "interaction/units/kivo_roles_manager.h"
#include "interaction/views/body/role_body.h"
#include "ui/hud/role_strip.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

// For behaviours that a character is taken to have. Where a container may lack one, the pointer
// from FindBehaviour is tested instead.
template <class T>
T& Required(IKivoUnit& role) {
  return *Handle<T>(FindBehaviour<T>(role));
}

RoleBody& BodyOf(IKivoUnit& role) {
  return *Required<KivoHolderRoleNew>(role).RoleUnitView().FullBody();
}

// Off from the begin of an icon's drag to its end, so that the drawer's button does not answer in
// between.
void EnableSwitch(bool enabled) {
  Events().dispatch(EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE, enabled);
}

// With its container gone, the character just stands where it is.
void SettleOnContainer(IKivoUnit& role, AbsKivoScene& scene, const DSceneRolePos& place) {
  // The recorded index may lead to nothing any more, hence the test before use.
  const Handle<IKivoUnit> container = scene.SceneUnitDict().Get(place.ContainerIndex);
  if (!container.IsLive()) return;
  if (place.StoreType == ERoleStoreType::Holder) {
    if (auto* holder = FindBehaviour<IKivoHolder>(container)) {
      holder->SetPlacerOnHolder({}, Required<KivoPlacerDecoratorBase>(role), place.holdTypeId,
                                true);
    }
  } else if (place.StoreType == ERoleStoreType::DropperCatcher) {
    if (auto* catcher = FindBehaviour<IKivoDropperCatcher>(container)) {
      catcher->SetDropperOnCatcher(FindBehaviour<IKivoDropper>(role), true);
    }
  }
}

}  // namespace

// The handle takes the outermost object whichever link of the chain is passed in. The row is held
// by reference and has to outlive this struct.
DKivoRole::DKivoRole(IKivoUnit& role)
    : KivoRole(role.Outermost()), kivoRoleCfg(Required<KivoHolderRoleNew>(role).KivoRoleCfg()) {}

int KivoRoleItem::UILayer() {
  static const int layer = LayerByName("UI");
  return layer;
}

KivoRoleItem::KivoRoleItem(RoleStrip& strip, const DKivoRole& data)
    : strip_(strip), RoleData(data), RoleInstance(data.KivoRole) {}

void KivoRoleItem::Init(Node& view) {
  Obj = view;
  auto& listener = UUIEventMultListener::Get(view);
  listener.OnClick = Bind(this, [](Node&) {});  // A tap is answered by the click sound alone.
  listener.OnBeginDragWithData = Bind(this, &KivoRoleItem::OnBeginDragWithDataHandle);
  listener.OnDragWithData = Bind(this, &KivoRoleItem::OnDragWithDataHandle);
  listener.OnDragEndWithData = Bind(this, &KivoRoleItem::OnDragEndWithDataHandle);
}

void KivoRoleItem::LoadData() {
  ReorderRole(kFirstOrder);
  Node& root = Role().Root();
  root.SetParent(&Obj->At("roleRoot"));
  SetInUiLayers(root, true);
  // Local values count from the parent, so they are set after SetParent.
  root.SetLocalRotation(0);
  root.SetLocalPosition(RoleOffset);
  // In the canvas's measure, so that neighbours keep apart on a screen of any shape.
  root.SetLocalScale(Role().DefaultScale() * kPixelsPerUnit);
  BodyOf(Role()).SetIfOpenMoveInertiaEffect(false);
}

void KivoRoleItem::Dispose() {
  Retire();
  if (!Obj) return;
  // A character that has gone into a scene is no longer under this view and is left alone. One
  // that still is has to go to the pool before the view is destroyed, or it would go with it.
  if (RoleInstance.IsLive() && Role().Root().IsWithin(*Obj)) {
    KivoRolesManager::Instance().RelesaeRoleToPool(&Role());
  }
  Obj->Destroy();
}

bool KivoRoleItem::IsHaulOut() const { return strip_->CurHaulOutRole() == this; }

void KivoRoleItem::OnBeginDragWithDataHandle(Node&, const PointerData& data) {
  EnableSwitch(false);
  strip_->CurClickRole = this;
  // The scroll view is told of the begin even if a haul follows, so that the OnEndDrag which ends
  // each drag has its counterpart.
  strip_->Scroll().OnBeginDrag(data);
  // One character is hauled at a time; another finger can still scroll the strip meanwhile.
  if (strip_->CurHaulOutRole()) return;
  strip_->ResetTimerHandle();
  // Only upward and steep counts: (10, 25) hauls, since 25 > 2 * 10, while (10, 20) and anything
  // downward scroll.
  if (data.delta.y > HAUL_OUT_THRESHOLD * std::abs(data.delta.x)) HaulOut();
}

void KivoRoleItem::OnDragWithDataHandle(Node&, const PointerData& data) {
  // Asked first, so that the hauled item goes on following its finger after a touch on another
  // icon has changed CurClickRole.
  if (IsHaulOut()) {
    Obj->SetPosition(
        Gui().CanvasRectTransform().ScreenPointToWorldPoint(data.position, Gui().UICamera()));
  } else if (strip_->CurClickRole == this) {
    strip_->Scroll().OnDrag(data);
  }
}

void KivoRoleItem::OnDragEndWithDataHandle(Node&, const PointerData& data) {
  EnableSwitch(true);
  // The scroll view heeds only the finger that it follows.
  strip_->Scroll().OnEndDrag(data);
  if (!IsHaulOut()) return;

  strip_->ResetTimerHandle();
  if (strip_->IsInDropArea(data.position)) return GoBack();
  // The haul is ended outside the guard, so a fault during the drop does not leave the strip with
  // an item that is still hauled.
  Guarded([&] { DropAt(data.position); });
  strip_->DropCurHaulOutRole();
}

void KivoRoleItem::HaulOut() {
  strip_->HaulOutRoltItem(*this);
  SetSwinging(true);
  BodyOf(Role()).PlayHappyAnim(0);
  // One above the highest order in the strip, so that the hauled character is drawn over its
  // neighbours.
  ReorderRole(strip_->GetCurRolesMaxOrder() + 1);
}

void KivoRoleItem::GoBack() {
  strip_->SetCurHualOutItemBack();
  SetSwinging(false);
  BodyOf(Role()).PlayIdleAnim(0);
  BodyOf(Role()).SetAsIdleState();
  ReorderRole(kFirstOrder);
}

void KivoRoleItem::DropAt(Vec2 screenPos) {
  const KivoInteractManager& manager = Interaction();
  EnterScene(*manager.CurScene);
  PlaySound(RoleData.kivoRoleCfg.roleEnterAudioId);

  // The view is raised by about as much as the character hung above the finger.
  const Vec2 finger = manager.KivoCam->ScreenToWorldPoint(screenPos);
  const float z =
      manager.CurScene->KivoScene().Position().z - manager.KivoCam->GetNode().Position().z;
  Role().Root().SetPosition(Vec3(finger.x, finger.y + manager.MoveOffset, z));

  auto& dragger = Required<KivoDraggerRole>(Role());
  // The drag began on the icon, so the gesture is put together here: no hits, and the character's
  // own collider as the first one touched.
  const KivoGesture release{
      .RaycastRes = {}, .ScreenPos = screenPos, .FirstCollider = dragger.DragCollider};
  // The dragger obeys only the finger that took the character last.
  Role().SetLatestGestureFingerIndex(release.FingerIndex);
  dragger.OnDragEndDefault(release, Ray{finger});
}

void KivoRoleItem::Restore(AbsKivoScene& scene, const DSceneRolePos& place) {
  EnterScene(scene);
  Role().LoadUnitBaseData();
  // The recorded position comes before the container, which may then place the character itself.
  // Without a container this position stands.
  Role().Root().SetPosition(place.RoleWorldPos);
  SettleOnContainer(Role(), scene, place);
}

void KivoRoleItem::EnterScene(AbsKivoScene& scene) {
  AbsKivoScene::AddRoleDataToTargetScene(&Role(), scene);
  Required<KivoHolderRoleNew>(Role()).AddRoleToScene(scene);
  // Undoes what LoadData did to draw the character over the drawer.
  SetInUiLayers(Role().Root(), false);
}

// The chain itself finds the behaviour that the row's `specificOrderMethod` names.
void KivoRoleItem::ReorderRole(int minOrder) const { Role().ReOrder(minOrder, true); }

void KivoRoleItem::SetSwinging(bool on) const {
  Events().dispatch(EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE,
                    DKValue{Role().UnitIndex(), on});
}

}  // namespace kivo
