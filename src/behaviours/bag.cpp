/*
 * Helpers for puzzle items that appear, fly into the bag or are dropped from it onto something.
 * They share no state of their own; progress goes through the puzzle records and the event bus.
 */
#include "behaviours/bag.h"

#include <algorithm>

#include "behaviours/behaviour_ui.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {

void FlyToBag(Vec3 from, Action arrived) {
  const Vec2 onScreen = Interaction().KivoCam->WorldToScreenPoint(from);
  // Moves the origin from the screen's corner to its centre: at 1920 x 1080 the point (960, 540)
  // becomes (0, 0).
  IBehaviourUi::Current().PlayFlowEff(onScreen - Screen::Size() / 2.f, std::move(arrived));
}

void CollectIntoBag(Node& node, EPuzzleEvent taken, EBagItem item) {
  if (!node.IsActive()) return;
  node.SetActive(false);
  // Captures the two values and not the node, as this runs only after the flight.
  FlyToBag(node.Position(), [taken, item] {
    MarkPuzzleDone(taken);
    Events().dispatch(HVGameEvent::PUZZLE_ITEM_COLLECTED, item);
  });
}

void RevealUnlessTaken(Node& node, EPuzzleEvent taken) {
  node.SetActive(!PuzzleDone(taken));
  if (node.IsActive()) Interaction().PlayFlareEffAtPos(node.Position());
}

void ReportPuzzleDone(EPuzzleEvent step) {
  Events().dispatch(HVGameEvent::UPDATE_PUZZLE_EVENT_DATA,
                    DKValue{static_cast<int>(step), std::string(PuzzleManager::VAL_TRUE)});
}

bool DroppedOn(std::span<const RaycastHit2D> hits, const Handle<Collider2D>& target) {
  return std::ranges::any_of(hits, [&](const RaycastHit2D& hit) { return hit.Is(target); });
}

}  // namespace kivo
