/*
 * Builds the parts that a dummy's template has nodes for, and numbers them by handing the last
 * order from one to the next.
 */
#include "interaction/views/body/fake_role_body.h"

#include "engine/scene/node.h"
#include "interaction/views/body/node_names.h"

namespace kivo {

FakeRoleBody::FakeRoleBody(const BodyNodes& nodes) : IBody(nodes) {
  if (nodes.head) head_ = std::make_unique<FakeRoleHead>(*this, *nodes.head);
  if (nodes.limbs) body_ = std::make_unique<RoleMainBody>(*this, nodes.limbs->At(BODY_PART_BODY));
}

void FakeRoleBody::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With neither part the saved range is one order wide, 11 to 11 for a base of 10.
  int order = baseOrder + 1;
  if (head_) order = head_->ReorderBack(order);
  if (body_) order = body_->ReOrder(order);
  if (head_) order = head_->ReorderFront(order);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

}  // namespace kivo
