/*
 * Takes the three instruments as they are dropped on their places, and opens the plate when the
 * last one is in. Each placement is a saved puzzle event, from which InitStatueState rebuilds the
 * pictures, the plate and the emblem on the first load. In play, PuzzleItemTriggerHandle records a
 * placement and may start OpenPlate, which takes statueState from WaitingInstruments through
 * PlateAnimating to Solved. Only in Solved can the emblem be collected.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/statue.h"

#include <algorithm>

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/audio/sounds.h"
#include "host/progress/puzzle_manager.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"

namespace kivo {
namespace {

// In the order of the children of "triggers" and of "area".
constexpr std::pair<EBagItem, EPuzzleEvent> kPlaces[] = {
    {EBagItem::Harp, EPuzzleEvent::CATHEDRAL_STATUE_HARP},
    {EBagItem::HandDrum, EPuzzleEvent::CATHEDRAL_STATUE_HANDRRUM},
    {EBagItem::Flute, EPuzzleEvent::CATHEDRAL_STATUE_FLUTE},
};

}  // namespace

void KivoCathedralStatue_CB::SetUp() {
  amtPlate = At<Animator>("plate");
  colCat = At<Collider2D>("plate/main/cat");
  for (int place = 0; const auto& [item, placed] : kPlaces) {
    // The place number ties a row of kPlaces to the scene: row 1, the hand drum, gets child 1 of
    // "triggers" and child 1 of "area". Reordering either side alone would mix the instruments up.
    InstrumentDict.push_back(
        {item, placed, At("triggers").Child(place).At<Collider2D>(), At("area").Child(place)});
    ++place;
  }
  Listen(HVGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT,
         &KivoCathedralStatue_CB::PuzzleItemTriggerHandle);
  OnFirstLoad(&KivoCathedralStatue_CB::InitStatueState);
  WhenClicked(&KivoCathedralStatue_CB::OnClickHandle);
}

void KivoCathedralStatue_CB::InitStatueState() {
  for (const InstrumentItem& instrument : InstrumentDict) {
    instrument.target->SetActive(PuzzleDone(instrument.placed));
  }
  // If all were placed in an earlier run the plate goes straight to "shown", with neither the
  // opening animation nor its sound.
  ChangeStatueState(AllPlaced() ? EStatueState::Solved : EStatueState::WaitingInstruments);
  colCat->GetNode().SetActive(!PuzzleDone(EPuzzleEvent::CATHEDRAL_CAT_EMBLEM));
}

void KivoCathedralStatue_CB::ChangeStatueState(EStatueState state) {
  if (state == EStatueState::PlateAnimating) {
    amtPlate->Play(PLATE_SHOW_ANIM);
    PlaySound(kStatuePlateSound);
  } else {
    amtPlate->Play(state == EStatueState::Solved ? PLATE_SHOWN_ANIM : PLATE_HIDE_ANIM);
  }
  statueState = state;
}

bool KivoCathedralStatue_CB::AllPlaced() const {
  // This asks the saved progress, not the pictures, so a placement counts only once it has been
  // reported.
  return std::ranges::all_of(InstrumentDict, PuzzleDone, &InstrumentItem::placed);
}

std::optional<bool> KivoCathedralStatue_CB::PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits,
                                                                    int item) {
  const auto instrument = std::ranges::find(InstrumentDict, EBagItem{item}, &InstrumentItem::item);
  // Other items get nullopt, which leaves them to other listeners. One of the three instruments
  // gets false if it is refused and true if it is taken.
  if (instrument == InstrumentDict.end()) return std::nullopt;
  // Once the plate has started to open, no instrument is accepted.
  if (statueState != EStatueState::WaitingInstruments) return false;
  if (!DroppedOn(hits, instrument->trigger)) return false;

  // Recorded before the bag gives the item up, so that a quit in between cannot lose it.
  instrument->target->SetActive(true);
  Interaction().PlaySmokeEffAtPos(instrument->target->Position());
  ReportPuzzleDone(instrument->placed);
  // This has to come after the report above. With harp and drum on record, the flute's own report
  // is what makes AllPlaced true.
  if (AllPlaced()) Run(OpenPlate());
  return true;
}

Routine KivoCathedralStatue_CB::OpenPlate() {
  ChangeStatueState(EStatueState::PlateAnimating);
  co_await WaitUntil([this] { return amtPlate->Finished(PLATE_SHOW_ANIM); });
  // Solved is set before the flare, so the emblem can already be tapped when the flare draws the
  // eye to it.
  ChangeStatueState(EStatueState::Solved);
  // The emblem is inactive if it was collected in an earlier run, and then there is nothing to
  // point out.
  if (!colCat->GetNode().IsActive()) co_return;
  Interaction().PlayFlareEffAtPos(colCat->GetNode().Position());
  PlaySound(kRevealSound);
}

void KivoCathedralStatue_CB::OnClickHandle(KivoGesture& gesture) {
  if (!gesture.IsOn(colCat) || statueState != EStatueState::Solved) return;
  CollectIntoBag(colCat->GetNode(), EPuzzleEvent::CATHEDRAL_CAT_EMBLEM, EBagItem::CatEmblem);
}

}  // namespace kivo
