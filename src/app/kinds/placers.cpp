/*
 * Pairs EPlacerType values with the classes that settle where a dragged thing goes. Clothes,
 * headwear, handheld things and makeup each have a placer of their own.
 */
#include "app/kinds/kinds.h"
#include "behaviours/move/placers/balloon_placer.h"
#include "behaviours/move/placers/first_hit_placers.h"
#include "behaviours/move/placers/role_placer.h"
#include "behaviours/move/placers/wearable_placers.h"

namespace kivo {

void AddPlacers(KindRegistry& kinds) {
  kinds.Add<EPlacerType::RolePlacer, KivoPlacerRole>();
  kinds.Add<EPlacerType::RoleRelatedPlacer, KivoPlacerRoleRelated>();
  kinds.Add<EPlacerType::RoleClothes, KivoPlacerClothesNew>();
  kinds.Add<EPlacerType::RoleHeadWear, KivoPlacerHeadwearNew>();
  kinds.Add<EPlacerType::RoleHandable, KivoPlacerRoleHandheld>();
  kinds.Add<EPlacerType::Normal, KivoPlacerNormal>();
  kinds.Add<EPlacerType::Balloon, KivoPlacerBalloon>();
  kinds.Add<EPlacerType::DragStartRemoveMask, KivoPlacerRemoveMask>();
  // Headwear has three placers: RoleHeadWear, this one and RoleHeadwearCorvaneMask. The value
  // picks among them, so check all three when headwear placing changes.
  kinds.Add<EPlacerType::RoleRelatedHeadwear, KivoPlacerRoleRelatedHeadwear>();
  kinds.Add<EPlacerType::PlacerMakeUp, KivoPlacerRoleMakeUp>();
  kinds.Add<EPlacerType::RoleHeadwearCorvaneMask, KivoPlacerCorvaneMaskHeadwear>();
}

}  // namespace kivo
