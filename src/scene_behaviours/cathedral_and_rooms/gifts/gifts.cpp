/*
 * Handles wrapped gifts and a holder that governs another one's visibility. A gift's content is an
 * ordinary unit, kept in KivoHolderGiftArea's stash under the gift's index. A tap takes it out of
 * the stash, and Unwrap puts it into the gift's scene and lets SetDown find a place for it.
 * DefaultPackedGift_CB makes its own content and stashes it in SetUp, so the same path then opens
 * it.
 */
#include "scene_behaviours/cathedral_and_rooms/gifts/gifts.h"

#include <array>

#include "behaviours/holders/ready_room/gift_area.h"
#include "behaviours/surroundings.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "host/audio/audio_module.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

constexpr int kUnwrapSound = 22003;
constexpr std::array GiftsImgArray = {"Zhun_wu1_27", "Zhun_wu1_28", "Zhun_wu1_29"};

SpriteRef GetRandomSprite() {
  // Nothing rules out the picture already shown, so a change of outfit may leave the gift looking
  // the same.
  return Sprite::Load(std::string(GiftTemplate_CB::COMMON_TEX_PREFIX) +
                      Random().Pick(GiftsImgArray));
}

}  // namespace

void GiftTemplate_CB::SetUp() {
  ChangeOutfit();
  // Each touch clears the flag and a drag sets it, so that letting go after a drag does not open
  // the gift.
  WhenTouched([this] { ifHasBeenDragged = false; });
  WhenDragStarts([this] { ifHasBeenDragged = true; });
  WhenClicked(&GiftTemplate_CB::OnTouchUpHandle);
  ListenMine(HVGameEvent::CHANGE_GIFT_OUTFIT, &GiftTemplate_CB::ChangeGiftOutfitHandle);
}

void GiftTemplate_CB::ChangeGiftOutfitHandle() {
  At<SpriteRenderer>("img").SetSprite(GetRandomSprite());
}

void GiftTemplate_CB::OnTouchUpHandle() {
  if (ifHasBeenDragged) return;
  auto& stash = KivoHolderGiftArea::StashUnitDict;
  IKivoUnit* unit = FindUnit(stash.Get(UnitIndex()));
  // The entry is removed before unwrapping, and also when the unit can no longer be found, in
  // which case nothing else happens.
  stash.Remove(UnitIndex());
  if (unit) Unwrap(*unit);
}

void GiftTemplate_CB::Unwrap(IKivoUnit& unit) {
  // A character may have carried the gift here from the location in which it was wrapped.
  PutUnderSceneRoot(unit);
  // The offset is taken off so that the unit's drop point, not its root, meets the gift's. With
  // the gift's at (5, 2) and an offset of (0, 1), the root goes to (5, 1).
  unit.Root().SetPosition(TrsDropRoot().Position() - Vec3(unit.DropNodeOffset(), 0));
  MoveToScene(unit, UnitInScene());
  Interaction().PlaySmokeEffAtPos(Root().Position());
  PlaySound(kUnwrapSound);

  // Both events carry the gift's own index, not that of the unit that came out.
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
  SetDown(unit);
  // The unit is activated last, after SetDown has dealt with its place.
  unit.Root().SetActive(true);
}

void GiftTemplate_CB::SetDown(const IKivoUnit& unit) const {
  const KivoIndex index = unit.UnitIndex();
  std::vector<RaycastHit2D> hits = HitsAt(unit.TrsDropRoot().Position());
  // With nothing under the drop point there is no holder to check, so the unit is told to drop
  // instead.
  if (hits.empty()) {
    Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, index);
    return;
  }
  // The gift stands at this very spot, and without this its own colliders would be among the
  // places offered to the unit.
  std::erase_if(hits, [this](const RaycastHit2D& hit) { return OwnsCollider(hit.collider.Get()); });
  auto& unwrapping = KivoHolderGiftArea::TriggerClickSetHolderList;
  // The index is listed only for the length of the dispatch, so it can be seen only by handlers
  // that run within it.
  unwrapping.push_back(index);
  Events().dispatch(EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK, DKValue{index, hits});
  std::erase(unwrapping, index);
}

void DefaultPackedGift_CB::SetUp() {
  GiftTemplate_CB::SetUp();
  IKivoUnit& unit =
      KivoInteractUtils::GenerateNewUnit(CustomBehaviourCfg.relatedIntVal, &CurrentScene());
  unit.LoadUnitBaseData();
  // The key is the gift's index, the same one OnTouchUpHandle looks up.
  KivoHolderGiftArea::Stash(unit, UnitIndex());
  unit.Root().SetPosition(Root().Position());
}

void GiftboxSyncState_CB::SetUp() {
  OnFirstLoad(&GiftboxSyncState_CB::FindHolders);
  EveryFrame(&GiftboxSyncState_CB::UpdateHandle);
}

void GiftboxSyncState_CB::FindHolders() {
  IKivoUnit* box = FindInMyScene(CustomBehaviourCfg.relatedIntVal);
  SyncHolder = GetTargetBehaviourDecorator<KivoHolderDecorator>(box);
  curHolderIns = GetTargetBehaviourDecorator<KivoHolderDecorator>(this);
}

void GiftboxSyncState_CB::UpdateHandle() {
  // If either holder was not found, the box is left as it is.
  if (!SyncHolder || !curHolderIns) return;
  // The box's content shows only while this holder is empty: at a count of 0 it is active, from 1
  // on it is hidden.
  SyncHolder->HoldRoot->SetActive(curHolderIns->ContainedUnits().Count() == 0);
}

}  // namespace kivo
