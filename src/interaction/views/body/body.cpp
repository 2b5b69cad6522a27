/*
 * Holds what characters and dummies share: a map from collider to body region, and setters that
 * pass on to the head or main body, doing nothing where a dummy lacks that part.
 */
#include "interaction/views/body/body.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "interaction/views/body/dressed_parts.h"
#include "interaction/views/body/heads.h"

namespace kivo {
namespace {

constexpr const char* MASKTEX_SHADER_PROP = "_MaskTex";

}  // namespace

IBody::IBody(const BodyNodes& nodes) : roleRoot_(nodes.roleRoot), storedRoot_(nodes.storedRoot) {
  AddCollider(nodes.collider, EBodyColliderType::WholeBody);
}

void IBody::AddCollider(const Collider2D& collider, EBodyColliderType type) {
  // Adding a collider again replaces its type.
  colliderTypes_[collider] = type;
}

EBodyColliderType IBody::ColliderTypeOf(const Collider2D* collider) const {
  return collider ? colliderTypes_.Get(collider) : EBodyColliderType::Invalid;
}

void IBody::SetForeHeadwearReorderAct(ReorderAct act) {
  // Without a head the act is dropped, not kept for later.
  if (IBodyHead* head = Head()) head->SetForeHeadwearReorder(std::move(act));
}

void IBody::SetBackHeadwearReorderAct(ReorderAct act) {
  if (IBodyHead* head = Head()) head->SetBackHeadwearReorder(std::move(act));
}

void IBody::SetBodyClothesExtraMask(std::shared_ptr<const Sprite> mask) {
  if (Body()) Body()->ClothesRoot().GetMaterial().SetTexture(MASKTEX_SHADER_PROP, std::move(mask));
}

}  // namespace kivo
