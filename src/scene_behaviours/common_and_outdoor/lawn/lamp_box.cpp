/*
 * Adds a lock and a hint bubble to the base case. The saved event sets ifUnlock on loading, and
 * dropping the key sets it later and opens the case.
 */
#include "scene_behaviours/common_and_outdoor/lawn/lamp_box.h"

#include "behaviours/bag.h"
#include "engine/physics/collider.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {

void LawnBox_CB::SetUp() {
  Cathedralbox_CB::SetUp();
  bubble_.Attach(At<Animator>("main"));
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT, &LawnBox_CB::PuzzleItemTriggerHandle);
}

void LawnBox_CB::OnSceneLoadedHandle() {
  Cathedralbox_CB::OnSceneLoadedHandle();
  ifUnlock = PuzzleDone(EPuzzleEvent::LAWN_LAMP_BOX_UNLOCKED);
  if (!ifUnlock) bubble_.Start(this);
}

std::optional<bool> LawnBox_CB::PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item) {
  // No value means another item or a case that is not ready, false means the key missed the door,
  // and true means it opened the lock.
  if (item != EBagItem::LampBoxKey || !IsReady()) return {};
  Collider2D& frontDoor = At<Collider2D>("base/front_door");
  if (!DroppedOn(hits, frontDoor)) return false;

  Interaction().PlaySmokeEffAtPos(frontDoor.GetNode().Position());
  ReportPuzzleDone(EPuzzleEvent::LAWN_LAMP_BOX_UNLOCKED);
  bubble_.Dismiss();
  ifUnlock = true;
  Open();
  return true;
}

}  // namespace kivo
