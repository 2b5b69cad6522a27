/*
 * Keeps the tree spirit locked until the lamp is dropped on it, then lets it be dragged and sends
 * a diamond to the bag. The saved puzzle sets the state on first load, and PuzzleItemTriggerHandle
 * changes it later. Grabbing, the locked tip and the reward all depend on `ifUnlock_`.
 */
#include "behaviours/move/draggers/tree_sprite.h"

#include "behaviours/bag.h"
#include "engine/animation/armature.h"
#include "host/audio/sounds.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {

void KivoDraggerTreeSprite::SetUp() {
  KivoDraggerNormal::SetUp();
  // Goes through SetUnlocked alone, so a spirit freed earlier gives no second diamond.
  OnFirstLoad([this] { SetUnlocked(PuzzleDone(EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED)); });
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
         &KivoDraggerTreeSprite::PuzzleItemTriggerHandle);
  WhenClicked([this] {
    if (!ifUnlock_) Events().dispatch(HVGameEvent::TRIGGER_LOCKED_TIPS, EBagItem::Lamp);
  });
}

bool KivoDraggerTreeSprite::IsGrabbedBy(const KivoGesture& gesture) const {
  return ifUnlock_ && KivoDraggerNormal::IsGrabbedBy(gesture);
}

// Empty for any other item, false for a lamp that misses or comes after the unlocking, true when
// the lamp is used.
std::optional<bool> KivoDraggerTreeSprite::PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits,
                                                                   int item) {
  if (item != EBagItem::Lamp) return {};
  if (ifUnlock_ || !DroppedOn(hits, DragCollider)) return false;

  // Set before the events go out, so their listeners find the spirit unlocked.
  SetUnlocked(true);
  PlaySound(kRevealSound);
  MarkPuzzleDone(EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED);
  Events().dispatch(HVGameEvent::LAWN_SPIRIT_UNLOCKED);
  FlyToBag(Root().Position(),
           [] { Events().dispatch(HVGameEvent::PUZZLE_ITEM_COLLECTED, EBagItem::SpiritDiamond); });
  return true;
}

void KivoDraggerTreeSprite::SetUnlocked(bool unlocked) {
  ifUnlock_ = unlocked;
  if (auto* figure = Root().GetInChildren<Armature>()) {
    figure->Play(unlocked ? UNLOCK_ANIM_NAME : LOCK_ANIM_NAME);
  }
}

}  // namespace kivo
