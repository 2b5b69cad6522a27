/*
 * Puts the units that the config lists on a holder, and brings them home again later.
 * AddDefaultUnit generates a unit, places it through SetPlacerOnHolder and keeps its hold type and
 * local position in DefaultRollbackDict under its config id. RollbackUnitInternal looks that entry
 * up, repeats the placement and slides the unit into place; a unit without an entry is left as it
 * is.
 */
#include "behaviours/holders/holder.h"

#include "behaviours/move/droppers/dropper.h"
#include "behaviours/surroundings.h"
#include "engine/animation/tweens.h"
#include "host/tables/rows.h"
#include "host/util/extensions.h"
#include "host/util/text.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {

void KivoHolderDecorator::InitDefaultHoldedPlacers() {
  // A scene with save data for this holder's config id gets no defaults, so they do not appear a
  // second time beside what was saved.
  if (UnitInScene() && UnitInScene()->HasSaveData(ConfigId())) return;
  for (const std::string& item : HolderBehaviourCfg.defaultHoldedPlacers) AddDefaultUnit(item);
}

// An item reads "unit id:hold type id|x;y;z".
void KivoHolderDecorator::AddDefaultUnit(std::string_view item) {
  const auto keyed = SplitAt(item, ':');
  const auto place = SplitAt(keyed.at(1), '|');
  const int holdTypeId = IntOf(place.front());
  // With "12:3|1;2;0", unit 12 gets hold type 3, and 1;2;0 counts only if 3 is kPolygonHold.
  // Otherwise the local position is zero.
  const bool hasPosition = holdTypeId == kPolygonHold && place.size() > 1;
  const Vec3 localPos = hasPosition ? Extensions::String2Vec3(place[1]) : Vec3{};

  IKivoUnit& unit = KivoInteractUtils::GenerateNewUnit(IntOf(keyed.front()), UnitInScene());
  unit.LoadUnitBaseData();
  MoveToScene(unit, UnitInScene());
  const Handle<KivoPlacerDecoratorBase> placer = FindBehaviour<KivoPlacerDecoratorBase>(unit);
  DefaultRollbackDict[unit.ConfigId()] = {holdTypeId, PlaceDefault(*placer, holdTypeId, localPos)};
  Events().dispatch(EGameEvent::RECORD_ROLLBACK_HOLDER_DATA,
                    DKValue{unit.UnitIndex(), UnitIndex()});
}

Vec3 KivoHolderDecorator::PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId,
                                       Vec3 localPos) {
  // The placement comes first, so that the position set after it is the one that stays.
  SetPlacerOnHolder({}, placer, holdTypeId, false);
  placer.Root().SetLocalPosition(localPos);
  return localPos;
}

void KivoHolderDecorator::RollbackUnitInternal(IKivoUnit& unit, std::optional<bool> ifSmoke) {
  if (!DefaultRollbackDict.Contains(unit.ConfigId())) return;
  const Home home = DefaultRollbackDict.Get(unit.ConfigId());
  // Decided before MoveToScene below, after which both scenes would be the same. Unless the caller
  // chooses, a unit that comes from another scene gets no smoke.
  const bool smoke = ifSmoke.value_or(unit.UnitInScene() == UnitInScene());

  OnBeforeRollbackHandle(unit);
  if (auto* dropper = FindBehaviour<KivoDropperDecorator>(unit)) dropper->StopAimHandle();
  SetPlacerOnHolder({}, *FindBehaviour<KivoPlacerDecoratorBase>(unit), home.holdTypeId, false);
  Node& view = unit.Root();
  // The unit is at home while the order is worked out. Only then is it shifted to the start of its
  // slide.
  view.SetLocalPosition(home.localPos);
  view.SetLocalScale(KivoInteractUtils::UnitScaleOf(KivoUnitCfg()));
  MoveToScene(unit, UnitInScene());
  ReorderInScene();

  view.SetLocalPosition(home.localPos + Common_Rollback_Offset);
  if (smoke) Interaction().PlaySmokeEffAtPos(view.Position(), Vec2(0.5f));
  Tween& move = rollbackMoves_[unit.UnitIndex()];
  // A slide that still runs from an earlier rollback would pull at the same node as the new one.
  move.Kill();
  move = TweenLocalPosition(this, view, home.localPos, TWEEN_MOVE_DURATION).SetEase(Ease::OutCubic);
}

}  // namespace kivo
