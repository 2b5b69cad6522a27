/*
 * Works out where a unit lands on an area's outline, then holds, parents and sorts the units that
 * lie there. A dropper asks for the landing point first and is registered as its fall begins. The
 * table of contained units and each dropper's own catcher must agree, so setting and removing
 * change both. The move event changes only the table, as its sender clears its own side.
 */
#include "behaviours/move/droppers/dropper_catcher.h"

#include "behaviours/move/fall.h"
#include "behaviours/surroundings.h"
#include "engine/physics/collider.h"
#include "host/tables/data_manager.h"
#include "interaction/units/renumber.h"
#include "interaction/units/required_row.h"

namespace kivo {

void KivoDropperCatcherBehaviourDecoratorBase::SetUp() {
  // Makes the catcher visible to the droppers' search. `area_` is set just after and is
  // dereferenced without a check by the other methods, so SetUp has to come before them.
  CurrentScene().SceneDropperCatcher()[UnitIndex()] = this;
  const auto& row = RequiredRow(DataManager::Instance().p_kivoDropperCatcherBehaviour, BehaviourId);
  area_ = At<Collider2D>(row.dropperHolderArea);
  Listen(EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER, [this](KivoIndex unit, KivoIndex catcher) {
    // The event reaches every catcher, so each compares the index with its own.
    if (catcher == UnitIndex()) ContainedUnits().Remove(unit);
  });
}

Vec2 KivoDropperCatcherBehaviourDecoratorBase::GetTheLatestPointByDropper(Vec2 dropPos) const {
  // The points are only shifted, so the area's node is taken to be neither turned nor scaled.
  const Vec2 origin = Vec2(area_->GetNode().Position()) + area_->Offset();
  std::vector<Vec2> corners = area_->Points();
  for (Vec2& corner : corners) corner += origin;

  std::vector<Vec2> crossings;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The modulo closes the outline: with 4 corners, the last edge joins corners 3 and 0.
    const auto crossing = PlumbCrossing(dropPos, corners[i], corners[(i + 1) % corners.size()]);
    if (crossing) crossings.push_back(*crossing);
  }
  // A crossing wins even if a corner is nearer. From (0, 5) over a box with x from -1 to 1 and y
  // from -2 to 0, the crossings are (0, 0) and (0, -2), at distances 5 and 7, so the unit lands at
  // (0, 0).
  const std::vector<Vec2>& places = crossings.empty() ? corners : crossings;
  // An outline without points falls back to the origin, as the minimum of an empty range is
  // undefined.
  if (places.empty()) return origin;
  return std::ranges::min(places, {}, [&](Vec2 place) { return glm::distance(place, dropPos); });
}

void KivoDropperCatcherBehaviourDecoratorBase::SetDropperOnCatcher(IKivoDropper* dropper,
                                                                   bool ifOrder) {
  if (!dropper) return;
  // Has to come first: removal clears the dropper's catcher and moves it under the scene root,
  // which would undo the lines below.
  if (IKivoDropperCatcher* before = dropper->DropperCatcher()) {
    before->RemoveDropperFromCatcher(dropper, nullptr);
  }
  IKivoUnit& unit = dropper->AsUnit().Outermost();
  dropper->SetCatcher(this);
  unit.Root().SetParent(&area_->GetNode());
  ContainedUnits()[unit.UnitIndex()] = unit;
  if (ifOrder) ReOrder(RenderOrder().OrderMin, true);
}

void KivoDropperCatcherBehaviourDecoratorBase::RemoveDropperFromCatcher(IKivoDropper* dropper,
                                                                        Node*) {
  // A unit that is not in this table keeps its catcher and its parent.
  if (!dropper || !ContainedUnits().Remove(dropper->AsUnit().UnitIndex())) return;
  dropper->SetCatcher(nullptr);
  PutUnderSceneRoot(dropper->AsUnit());
}

void KivoDropperCatcherBehaviourDecoratorBase::ReOrder(int baseOrder, bool ifSaveOrder) {
  // Numbering starts one above the base: a base of 10 starts at 11.
  const int last = NumberRenderers(Root(), baseOrder + 1, &area_->GetNode(),
                                   [this](int base) { return ReOrderDropperUnits(base); });
  SaveOrder(baseOrder, last, ifSaveOrder);
}

int KivoDropperCatcherBehaviourDecoratorBase::ReOrderDropperUnits(int baseOrder) {
  // Droppers report their landing height while they fall; other units use the height of their sort
  // root.
  const auto heightOf = [](IKivoUnit& unit) {
    const auto* dropper = FindBehaviour<IKivoDropper>(unit);
    return dropper ? dropper->DropperOrderCondition() : unit.TrsSortRoot().Position().y;
  };
  return StackUp(BackToFront(ContainedUnits(), heightOf), baseOrder);
}

void KivoDrooperCatcherBalloon::SetUp() {
  KivoDropperCatcherBehaviourDecoratorBase::SetUp();
  // CanBeSearched hides this catcher from the ordinary search, so balloons reach it through the
  // scene instead.
  UnitInScene()->SetBalloonCatcher(this);
}

}  // namespace kivo
