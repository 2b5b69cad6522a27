/*
 * Adapts falling to characters and balloons. A character on a catcher goes to the drawer when its
 * scene hides. A balloon takes its offsets from its placer's nodes and, when full, aims for the
 * scene's balloon catcher.
 */
#include "behaviours/move/droppers/dropper_kinds.h"

#include "behaviours/move/placers/balloon_placer.h"
#include "behaviours/move/placers/role_placer.h"

namespace kivo {

void KivoDropperRole::SetUp() {
  KivoDropperDecorator::SetUp();
  Listen(EGameEvent::ON_SCENE_START_TO_HIDE, &KivoDropperRole::OnSceneHideHandle);
}

void KivoDropperRole::OnSceneHideHandle(int hiddenSceneId, int) {
  // The hiding of any scene is heard, hence the id check. A character on no catcher is left alone.
  if (!UnitInScene() || UnitInScene()->SceneId() != hiddenSceneId || !DropperCatcher()) return;
  NotePlaceAndGoToDrawer(*this, DSceneRolePos(*this));
}

// Measured at each call from where the nodes are now: a root at 4 and a drop root at 1 give -3.
// The zero x keeps the root level with the landing point.
Vec2 KivoDropperBalloon::DropNodeOffset() const {
  return {0, Balloon().TrsDropRoot().Position().y - Root().Position().y};
}

Vec2 KivoDropperBalloon::SortNodeOffset() const {
  return {0, Balloon().TrsSortRoot().Position().y - Root().Position().y};
}

KivoDropperDecorator::Catcher* KivoDropperBalloon::CanFindAValidDropperCatcher() {
  // Carried to a location without a sky, a full balloon sinks rather than hang where it is.
  Catcher* sky = Balloon().IsFull() ? UnitInScene()->BalloonCatcher() : nullptr;
  return sky ? sky : KivoDropperNormal::CanFindAValidDropperCatcher();
}

KivoPlacerBalloon& KivoDropperBalloon::Balloon() const {
  // Looked up on first use and kept; the unit must have such a placer, as the result is
  // dereferenced.
  if (!balloon_) balloon_ = FindBehaviour<KivoPlacerBalloon>(UnitIndex());
  return *balloon_;
}

}  // namespace kivo
