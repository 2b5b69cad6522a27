/*
 * Sends a unit that found no place down to the nearest searchable catcher, and ties it to that
 * catcher until it is picked up. The fall's `begin` step registers the unit, so `catcher_` is set
 * while it is still falling. StopAimHandle ends the fall and the tie together when a drag takes
 * over.
 */
#include "behaviours/move/droppers/dropper.h"

#include "behaviours/move/droppers/dropper_catcher.h"
#include "behaviours/surroundings.h"

namespace kivo {

void KivoDropperDecorator::SetUp() {
  ListenMine(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, [this] {
    if (Catcher* catcher = CanFindAValidDropperCatcher()) DropToTheDropperCatcher(*catcher);
  });
  ListenMine(EGameEvent::START_MOVE_DRAGGER, &KivoDropperDecorator::StopAimHandle);
  // Something may let it fall while a finger holds it. The finger wins.
  ListenMine(EGameEvent::DRAGGER_MOVING, &KivoDropperDecorator::StopAimHandle);
  ListenMine(EGameEvent::REMOVE_DROPER_CATCHER_DATA, [this](Handle<Node> root) {
    if (catcher_) catcher_->RemoveDropperFromCatcher(this, root.Get());
  });
}

void KivoDropperDecorator::Dispose() {
  KivoBehaviourDecoratorBase::Dispose();
  fall_.Stop();
  // Only the table entry goes; the event and the new parent in StopAimHandle are for a unit that
  // lives on.
  if (catcher_) catcher_->ContainedUnits().Remove(UnitIndex());
}

// `dropperPos_` is a position of the root, hence the offset: landing at 2 with a sort offset of
// -0.5 gives 1.5. The unit is thus sorted by its landing height throughout the fall.
float KivoDropperDecorator::DropperOrderCondition() const {
  return IsFalling() ? dropperPos_.y + SortNodeOffset().y : TrsSortRoot().Position().y;
}

// On a catcher, the unit is kept in the catcher's table instead.
bool KivoDropperDecorator::IsStoredInSceneUnits() const {
  return !catcher_ && KivoBehaviourDecoratorBase::IsStoredInSceneUnits();
}

void KivoDropperDecorator::StopAimHandle() {
  fall_.Stop();
  if (!catcher_) return;
  // Sent before `catcher_` is cleared, because the event carries the catcher's index.
  Events().dispatch(EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER,
                    DKValue{UnitIndex(), catcher_->AsUnit().UnitIndex()});
  catcher_ = nullptr;
  PutUnderSceneRoot(*this);
}

KivoDropperDecorator::Catcher* KivoDropperDecorator::CanFindAValidDropperCatcher() {
  const Vec2 position = Root().Position();
  Catcher* nearest = nullptr;
  float least = 0;
  for (const auto& [index, catcher] : CurrentScene().SceneDropperCatcher()) {
    if (!catcher.IsLive() || !catcher->CanBeSearched()) continue;
    const float distance = glm::distance(catcher->GetTheLatestPointByDropper(position), position);
    // The first candidate is taken whatever its distance; on a tie the earlier one stays.
    if (nearest && distance >= least) continue;
    nearest = catcher.Get();
    least = distance;
  }
  return nearest;
}

void KivoDropperDecorator::DropToTheDropperCatcher(Catcher& catcher) {
  // The drop point must land, not the root: a landing height of -3 with a drop offset of -1 sends
  // the root to -2.
  dropperPos_ = catcher.GetTheLatestPointByDropper(Root().Position()) - DropNodeOffset();
  // Runs a frame after Start, so a drag within that frame leaves no catcher to undo.
  // SetDropperOnCatcher is told not to reorder because ReorderAll follows.
  const auto lieOnCatcher = [this, catcher = Handle<Catcher>(catcher)] {
    catcher->SetDropperOnCatcher(this, false);
    catcher->UnitInScene()->ReorderAll(catcher->UnitIndex());
  };
  const float sceneDepth = CurrentScene().KivoScene().Position().z;
  fall_.Start(Root(), {.target = {dropperPos_, sceneDepth}, .begin = lieOnCatcher});
}

}  // namespace kivo
