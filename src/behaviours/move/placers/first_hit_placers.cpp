/*
 * Lets the first hit that belongs to a character or a holder settle the drop, and passes the
 * ordering of self-ordering placers on to their views.
 */
#include "behaviours/move/placers/first_hit_placers.h"

#include "behaviours/holders/character/role_holder.h"

namespace kivo {
namespace {

// The character that a hit is on, or null.
KivoHolderDecorator* PutOnRoleCheck(const RaycastHit2D& hit) {
  for (const Handle<KivoHolderRoleNew>& role : KivoHolderRoleNew::AllRoles()) {
    if (role->Body().ColliderTypeOf(hit.collider.Get()) != EBodyColliderType::Invalid) {
      return role.Get();
    }
  }
  return nullptr;
}

}  // namespace

bool FirstHitPlacer::CheckInputCollider(std::span<const RaycastHit2D> hits) {
  for (const RaycastHit2D& hit : hits) {
    KivoHolderDecorator* target = PutOnRoleCheck(hit);
    if (!target) target = GetHolderFilterCondition(hit);
    // Returns even if the target refuses, so nothing that lies behind it is asked.
    if (target) return OfferTo(*target, hit);
  }
  return false;
}

void SelfOrderingPlacer::ReOrder(int baseOrder, bool ifSaveOrder) {
  UnitView().ReOrder(baseOrder, ifSaveOrder);
}

}  // namespace kivo
