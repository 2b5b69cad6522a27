/*
 * Takes the diamonds dropped on the cage and opens it once all are in. SetUp ties each bag item to
 * its keyhole; the first load restores the steps already done, and later drops arrive as events.
 * Both ways lead through TriggerDiamond, which marks the keyhole, while OpenWhenAllAreSet waits
 * for the last mark and then announces the opening.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/cage_cover.h"

#include <string>

#include "behaviours/bag.h"
#include "engine/animation/tweens.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/modules/analytics_module.h"
#include "host/progress/puzzle_manager.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"

namespace kivo {
namespace {

constexpr std::pair<EBagItem, EPuzzleEvent> DiamondEveDict[] = {
    {EBagItem::CatEmblem, EPuzzleEvent::CATHEDRAL_CAGE_SET_YELLOW_DIAMOND},
    {EBagItem::BearDiamond, EPuzzleEvent::CATHEDRAL_CAGE_SET_PURPLE_DIAMOND},
    {EBagItem::SpiritDiamond, EPuzzleEvent::CATHEDRAL_CAGE_SET_PINK_DIAMOND},
    {EBagItem::GreenDiamond, EPuzzleEvent::CATHEDRAL_CAGE_SET_GREEN_DIAMOND},
    {EBagItem::RedDiamond, EPuzzleEvent::CATHEDRAL_CAGE_SET_RED_DIAMOND},
    {EBagItem::HotelDiamond, EPuzzleEvent::CATHEDRAL_CAGE_SET_BLUE_DIAMOND},
};

}  // namespace

void CathedralCageCover_CB::SetUp() {
  for (const auto& [diamond, step] : DiamondEveDict) {
    // The item's number is also the name of its node under "keyhole", so the enum's values and the
    // scene must agree.
    const int item = static_cast<int>(diamond);
    const Node& keyhole = At("keyhole").At(std::to_string(item));
    DiamondDict[item] = {keyhole.At<Collider2D>(), keyhole.At<SpriteRenderer>(), step};
  }
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
         &CathedralCageCover_CB::PuzzleItemTriggerHandle);
  OnFirstLoad(&CathedralCageCover_CB::OnSceneLoadedHandle);
  Listen(HVGameEvent::CATHEDRAL_DOOR_STATE, [this](bool open) { ifDoorOpened = open; });
}

void CathedralCageCover_CB::OnSceneLoadedHandle() {
  for (const auto& [item, keyhole] : DiamondDict) {
    if (PuzzleDone(keyhole.step)) TriggerDiamond(item, false);
  }
  // The game may have ended between the sixth diamond and the opening, which is then still due.
  if (PuzzleDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED)) {
    Root().SetActive(false);
  } else {
    Run(OpenWhenAllAreSet());
  }
}

std::optional<bool> CathedralCageCover_CB::PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits,
                                                                   int item) {
  // Answers nullopt when the item is no diamond, the cage is full or the door is shut, and false
  // when a diamond misses.
  if (!DiamondDict.Contains(item) || AllDiamondsSet() || !ifDoorOpened) return std::nullopt;
  // Only the item's own keyhole counts; a diamond dropped on another's is a miss.
  if (!DroppedOn(hits, DiamondDict[item].target)) return false;
  TriggerDiamond(item, true);
  return true;
}

void CathedralCageCover_CB::TriggerDiamond(int item, bool withEffect) {
  Keyhole& keyhole = DiamondDict[item];
  keyhole.target->SetEnabled(false);
  keyhole.diamond->SetEnabled(true);
  if (withEffect) Interaction().PlaySmokeEffAtPos(keyhole.target->GetNode().Position());
  keyhole.isSet = true;
  ReportPuzzleDone(keyhole.step);
}

// Would be true for an empty DiamondDict, so it relies on SetUp having filled it.
bool CathedralCageCover_CB::AllDiamondsSet() const {
  for (const auto& [item, keyhole] : DiamondDict) {
    if (!keyhole.isSet) return false;
  }
  return true;
}

Routine CathedralCageCover_CB::OpenWhenAllAreSet() {
  // Not before the rest of the cathedral has heard of the load.
  co_await NextFrame();
  // If the load has restored all six, this holds already and the overdue opening plays.
  co_await WaitUntil([this] { return AllDiamondsSet(); });

  // Reported before the cover starts to rise, not after: OnSceneLoadedHandle goes by this step
  // when it hides the cover.
  ReportPuzzleDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
  PlaySound(kCageOpenSound);
  Events().dispatch(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, true);
  Analytics().UnlockCorvaneDress();
  // From local y 2, say, it rises to 16 in four seconds, and is switched off only on arrival.
  TweenLocalY(this, Root(), Root().LocalPosition().y + MOVE_DELTA_Y, MOVE_DURATION)
      .SetEase(Ease::OutSine)
      .OnComplete([this] { Root().SetActive(false); });
}

}  // namespace kivo
