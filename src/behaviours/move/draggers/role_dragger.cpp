/*
 * Carries characters between the scene and the drawer, and turns a drag that starts on something
 * worn or held into a drag of that item. OnBeginDragUnit chooses between the two. When it moves
 * the character itself, it records a switch to the UI layers in `ifChangeLayer_`, which
 * OnEndDragUnit uses up on release. A release over the drawer goes through LeaveScene before the
 * drawer is given the character. Dressing dummies share HandOver but stay where they are.
 */
#include "behaviours/move/draggers/role_dragger.h"

#include <algorithm>

#include "behaviours/behaviour_ui.h"
#include "behaviours/holders/character/role_holder.h"
#include "behaviours/surroundings.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "host/game_config.h"
#include "interaction/views/body/role_body.h"

namespace kivo {
namespace {

// Current() is asked only when a UI is plugged in; with none, the drawer counts as not ready and
// drags stay in the scene.
bool IsDrawerReady() {
  return IBehaviourUi::IsPlugged() && IBehaviourUi::Current().IsDrawerReady();
}

}  // namespace

void KivoDraggerRole::SetUp() {
  KivoDraggerDecorator::SetUp();
  ListenMine(EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL, &KivoDraggerRole::BackToRolePanelHandle);
}

KivoHolderRoleNew& KivoDraggerRole::RoleHolder() const {
  return *Handle<KivoHolderRoleNew>(FindBehaviour<KivoHolderRoleNew>(UnitIndex()));
}

const IBody& KivoDraggerRole::Body() const {
  return dynamic_cast<KivoRoleView&>(UnitView()).MainBody();
}

bool KivoDraggerRole::IsGrabbedBy(const KivoGesture& gesture) const {
  return Body().ColliderTypeOf(gesture.FirstCollider.Get()) != EBodyColliderType::Invalid;
}

// Reads the same body that IsGrabbedBy asks, so the listed ids and that test have to agree.
std::vector<ObjectId> KivoDraggerRole::GrabbedOnlyBy() const {
  std::vector<ObjectId> colliders;
  for (const auto& [collider, type] : Body().ColliderTypeDict()) colliders.push_back(collider.Id());
  return colliders;
}

int KivoDraggerRole::OnBeginDragRenderOrder() const {
  return KivoDraggerDecorator::OnBeginDragRenderOrder() + GameConfig::KIVO_ROLE_UI_BASE_ORDER;
}

void KivoDraggerRole::OnBeginDragUnit(KivoGesture& gesture) {
  // Left to the base before possessions or layers are touched, so `ifChangeLayer_` keeps its
  // value.
  if (!CanStart(gesture) || !CanBeDragged) return KivoDraggerDecorator::OnBeginDragUnit(gesture);

  // The finger is not noted here: another one may be carrying the character meanwhile.
  IKivoUnit* possession = RoleHolder().IsLying() ? nullptr : PossessionUnder(gesture);
  // Returns before the layer switch and the inertia effect, which belong to a drag of the
  // character itself. A character that is lying gets no search, so a drag that starts on its hat
  // moves the character.
  if (possession) return HandOver(*possession, gesture);

  // The flag is needed because the drawer may have closed by the time the finger lifts; asking
  // again then would leave the character in the UI layers.
  if (IsDrawerReady()) {
    SetInUiLayers(Root(), true);
    ifChangeLayer_ = true;
  }
  KivoDraggerDecorator::OnBeginDragUnit(gesture);
  RoleHolder().Body().SetIfOpenMoveInertiaEffect(true);
}

void KivoDraggerRole::OnEndDragUnit(KivoGesture& gesture) {
  if (!Follows(gesture) || !CanBeDragged) return;
  // Cleared only past the guard: the end of a finger that is not followed must not use up the flag
  // while the drag goes on.
  const bool wasInUi = std::exchange(ifChangeLayer_, false);

  // `wasInUi` plays no part here, since LeaveScene sets the UI layers itself, even for a drag that
  // began before the drawer was ready.
  if (const auto place = PlaceInDrawer()) {
    Abandon(gesture);
    Root().SetLocalScale(DefaultScale());
    LeaveScene();
    IBehaviourUi::Current().AddRoleAtPos(Outermost(), *place);
    return;
  }
  if (wasInUi) SetInUiLayers(Root(), false);
  OnDragEndDefault(gesture);
}

IKivoUnit* KivoDraggerRole::PossessionUnder(const KivoGesture& gesture) const {
  const KivoHolderRoleNew& role = RoleHolder();
  // The hits form the outer loop, so their order decides: for hits on the left-hand item and then
  // the hat, the item is returned although the hat is compared first. Empty slots are skipped.
  for (const UnitHit& hit : gesture.RaycastRes) {
    for (const auto& item : {role.Headwear, role.LefthandItem, role.RighthandItem}) {
      if (item && item->UnitIndex() == hit.key) return item.Get();
    }
  }
  return nullptr;
}

void KivoDraggerRole::HandOver(IKivoUnit& item, KivoGesture& gesture) {
  // The listeners must have run when this returns, because the gesture is tested right after: if
  // it is still on this character, no dragger took it. That test is virtual, so a dummy checks its
  // drag collider instead of its body.
  Events().dispatch(EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER,
                    DKValue{item.UnitIndex(), gesture.FingerIndex});
  // An item that cannot be dragged stays where it is, and so does the character.
  if (IsGrabbedBy(gesture)) gesture.FirstCollider = nullptr;
}

// The sort root decides, not the finger, and is converted to screen coordinates for the drawer.
// Empty if the drawer is not ready or the point is not on it.
std::optional<Vec3> KivoDraggerRole::PlaceInDrawer() const {
  if (!IsDrawerReady()) return {};
  const Vec2 feet = Interaction().KivoCam->WorldToScreenPoint(TrsSortRoot().Position());
  return IBehaviourUi::Current().PointOnDrawer(feet);
}

// Only takes the character out of the scene; both callers must add it to the drawer afterwards. A
// view without a full body skips the idle reset.
void KivoDraggerRole::LeaveScene() {
  SetInUiLayers(Root(), true);
  AbsKivoScene::RemoveRoleFromScene(Outermost(), CurrentScene());
  // Only now, because leaving counts as being picked up, at which a character laughs without end.
  if (RoleBody* body = RoleHolder().RoleUnitView().FullBody()) {
    body->PlayIdleAnim(0);
    body->SetAsIdleState();
  }
}

// Answers an event, not a release, so it neither looks where the character is held nor waits for
// the drawer to be ready, and it passes an empty place.
void KivoDraggerRole::BackToRolePanelHandle() {
  RoleHolder().Body().SetIfOpenMoveInertiaEffect(false);
  LeaveScene();
  IBehaviourUi::Current().AddRoleAtPosImmediately(Outermost(), {});
}

void KivoDraggerFakeRole::OnBeginDragUnit(KivoGesture& gesture) {
  if (!IsGrabbedBy(gesture) || !CanBeDragged) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);

  const KivoHolderRoleNew& dummy = RoleHolder();
  if (dummy.Headwear && GivesHeadwear(gesture)) {
    HandOver(*dummy.Headwear, gesture);
  } else if (dummy.Clothes) {
    // `dummy.Clothes` is read again for the hand-over, so it has to stay set while the view takes
    // the clothes off.
    PutUnderSceneRoot(*dummy.Clothes);
    dummy.RoleUnitView().TakeOffClothes();
    HandOver(*dummy.Clothes, gesture);
  }
}

// A hit anywhere in the list is enough, so a hat behind something else still comes off.
bool KivoDraggerFakeRole::GivesHeadwear(const KivoGesture& gesture) const {
  const KivoIndex hat = RoleHolder().Headwear->UnitIndex();
  return std::ranges::count(gesture.RaycastRes, hat, &UnitHit::key) > 0;
}

// Without a placer, or with a holder that is not a character, the hat can be selected.
bool KivoDraggerHeadwearNew::CanBeSelected(const UnitHit&, std::span<const UnitHit>) {
  const auto* placer = FindBehaviour<IKivoPlacer>(*this);
  const auto* wearer = placer ? dynamic_cast<KivoHolderRoleNew*>(placer->PlacerHolder()) : nullptr;
  return !wearer || !wearer->IsLying();
}

// Inactive renderers are included, so parts that are shown later are in the right layer too. Only
// the way in asks the UI for its layer; the way back needs none.
void SetInUiLayers(Node& view, bool inUi) {
  const int layer = inUi ? IBehaviourUi::Current().UILayer() : AbsKivoView::KivoObjLayer();
  view.Walk([layer](Node& node) { node.layer = layer; });
  for (const auto& renderer : view.AllInChildren<Renderer>(Inactive::Include)) {
    renderer->SetSortingLayer(inUi ? SortingLayer::KivoRoleUI : SortingLayer::Default);
    if (inUi) renderer->SetMaskInteraction(MaskInteraction::None);
  }
}

}  // namespace kivo
