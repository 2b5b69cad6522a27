/*
 * Sends a character that sits on a holder to the drawer when its scene starts to hide, after
 * noting its place in that scene under its unit index.
 */
#include "behaviours/move/placers/role_placer.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "host/tables/rows.h"

namespace kivo {
namespace {

// A character on one of these units stays in its location.
constexpr std::array InvalidUnitIds = {15089, 13082, 13083, 16097, 14095, 13084, 17080,
                                       18099, 11055, 12079, 30038, 33007, 21074, 22076};

}  // namespace

void KivoPlacerRole::SetUp() {
  RoleSitNode = At(ROLE_SIT_NODE_NAME);
  KivoPlacerDecoratorBase::SetUp();
  Listen(EGameEvent::ON_SCENE_START_TO_HIDE, &KivoPlacerRole::OnSceneHideHandle);
}

void KivoPlacerRole::OnSceneHideHandle(int hiddenSceneId, int) {
  // The event tells which scene is hiding, so a character in another scene, in none, or on no
  // holder is left alone.
  if (!UnitInScene() || UnitInScene()->SceneId() != hiddenSceneId || !PlacerHolder()) return;
  if (std::ranges::count(InvalidUnitIds, PlacerHolder()->AsUnit().ConfigId()) > 0) return;
  NotePlaceAndGoToDrawer(*this, DSceneRolePos(*this, CurHoldedId()));
}

void NotePlaceAndGoToDrawer(IKivoUnit& role, const DSceneRolePos& place) {
  Log::Error("还原角色 " + role.KivoUnitCfg().unitName);
  // The unit must be in a scene, which callers have to check. A new note replaces the one before.
  role.UnitInScene()->SceneRolePosDict()[role.UnitIndex()] = place;
  Events().dispatch(EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL, role.UnitIndex());
}

}  // namespace kivo
