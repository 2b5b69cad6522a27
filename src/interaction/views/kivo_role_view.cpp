/*
 * Builds a character's body from the nodes of its template and links it to clothes, draw order and
 * hanging events. Build asks the virtual InitRole for the body, so subclasses can supply another
 * kind, and FullBody finds out by type whether it has poses. Hang-up events name their view by
 * handle, and each handler acts only if that view is itself.
 */
#include "interaction/views/kivo_role_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "interaction/units/kivo_unit.h"
#include "interaction/views/body/node_names.h"
#include "interaction/views/body/role_body.h"
#include "interaction/views/kivo_clothes_view.h"

namespace kivo {

void KivoRoleView::Build() {
  AbsKivoView::Build();
  Node& bodyRoot = TrsKivo().At(NODE_BODYROOT_NAME);
  mainBody_ = InitRole({.roleRoot = TrsKivo(),
                        .bodyRoot = bodyRoot,
                        .head = bodyRoot.Find(NODE_HEAD_NAME),
                        .limbs = bodyRoot.Find(NODE_MAINBODY_NAME),
                        .storedRoot = TrsKivo().At(NODE_STORED_NAME),
                        .collider = CheckCollider()});
}

std::unique_ptr<IBody> KivoRoleView::InitRole(BodyNodes nodes) {
  return std::make_unique<RoleBody>(nodes);
}

RoleBody* KivoRoleView::FullBody() const { return dynamic_cast<RoleBody*>(mainBody_.get()); }

Collider2D& KivoRoleView::CheckCollider() const {
  return TrsKivo().At<Collider2D>(NODE_COLLIDER_NAME);
}

// FullBody is used unchecked, so a kind with another sort of body must override this and
// TakeOffClothes. Of throws for a unit that is not clothes before the body is changed.
void KivoRoleView::SetClothes(IKivoUnit& clothes) {
  FullBody()->Dress(KivoClothesView::Of(clothes.UnitView()));
  Store(clothes);
}

void KivoRoleView::TakeOffClothes() { FullBody()->Undress(); }

void KivoRoleView::Store(IKivoUnit& clothes) {
  clothes.Root().SetParent(&mainBody_->StoredRoot());
  // A local position counts from the new parent, so this comes after SetParent.
  clothes.Root().SetLocalPosition(Vec3{});
}

int KivoRoleView::NumberFrom(int lastOrder, bool ifSaveOrder) {
  mainBody_->ReOrder(lastOrder, ifSaveOrder);
  return mainBody_->RenderOrder().OrderMax;
}

void KivoRoleView::AddEvent() {
  using enum EGameEvent;
  AbsKivoView::AddEvent();
  Events().addEventListener(CHANGE_ROLEVIEW_TO_HANGUP, Bind(this, &KivoRoleView::OnHangUp));
  Events().addEventListener(CHANGE_ROLEVIEW_TO_HANGUP_AT_POS,
                            Bind(this, &KivoRoleView::OnHangUpAtPos));
  Events().addEventListener(CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE,
                            Bind(this, &KivoRoleView::OnExitHangUp));
}

void KivoRoleView::OnHangUp(const CEvent& e) {
  const auto [view, leftPose, x] = e.data<Handle<KivoRoleView>, bool, float>();
  if (view == this) HangUp(leftPose, x, std::nullopt);
}

void KivoRoleView::OnHangUpAtPos(const CEvent& e) {
  const auto [view, leftPose, point] = e.data<Handle<KivoRoleView>, bool, Vec2>();
  if (view == this) HangUp(leftPose, point.x, point.y);
}

void KivoRoleView::HangUp(bool leftPose, float x, std::optional<float> y) {
  RoleBody* body = FullBody();
  if (!body) return;
  if (leftPose) {
    body->SetAsHangupLState();
  } else {
    body->SetAsHangupRState();
  }
  // Measured after the pose is set, since the pose moves the hand. A left pose hangs by the right
  // arm.
  const Vec3 hand = body->Arm(/*left=*/!leftPose).HandRoot().Position();
  // Shifts the whole view by the gap between hand and target: a hand at x 3 and a target of 5 move
  // the root by 2. Without `y` the vertical gap is 0 and the height stays.
  TrsKivo().SetPosition(TrsKivo().Position() + Vec3(x - hand.x, y.value_or(hand.y) - hand.y, 0));
  body->SetIfOpenMoveInertiaEffect(false);
}

void KivoRoleView::OnExitHangUp(const CEvent& e) {
  RoleBody* body = FullBody();
  if (!body || e.data<Handle<KivoRoleView>>() != this) return;
  // The root is not moved back from where HangUp put it.
  body->SetAsIdleState();
  body->SetIfOpenMoveInertiaEffect(true);
}

void KivoRoleView::Dispose() {
  AbsKivoView::Dispose();
  mainBody_->Dispose();
}

}  // namespace kivo
