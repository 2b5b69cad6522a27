/*
 * Records where a character rests as plain values: its index, its container's index and its root's
 * position at that moment, so later moves do not alter the record.
 */
#include "interaction/scenes/scene_role_pos.h"

#include "engine/scene/node.h"
#include "interaction/decorators/behaviour_families.h"

namespace kivo {
namespace {

// A role that rests on nothing gives index 0, which tests false.
KivoIndex IndexOf(IKivoBehaviour* behaviour) {
  return behaviour ? behaviour->AsUnit().UnitIndex() : KivoIndex{};
}

}  // namespace

DSceneRolePos::DSceneRolePos(IKivoDropper& role)
    : RoleIndex(IndexOf(&role)),
      ContainerIndex(IndexOf(role.DropperCatcher())),
      StoreType(ERoleStoreType::DropperCatcher),
      RoleWorldPos(role.AsUnit().Root().Position()) {}

DSceneRolePos::DSceneRolePos(IKivoPlacer& role, int holdId)
    : RoleIndex(IndexOf(&role)),
      ContainerIndex(IndexOf(role.PlacerHolder())),
      StoreType(ERoleStoreType::Holder),
      RoleWorldPos(role.AsUnit().Root().Position()),
      holdTypeId(holdId) {}

}  // namespace kivo
