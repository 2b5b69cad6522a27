/*
 * Turns the name of the first collider under a drag into a unit's row, and lets `handOver_` begin
 * with a new unit of that row.
 */
#include "scene_behaviours/common_and_outdoor/common/dispensers.h"

#include "engine/physics/collider.h"
#include "host/tables/data_manager.h"
#include "host/util/text.h"

namespace kivo {

void Dispenser::SetUp() { WhenDragStarts(&Dispenser::OnBeginDragHandle); }

void Dispenser::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  handOver_.Retire();
}

void Dispenser::OnBeginDragHandle(const KivoGesture& gesture) {
  const std::optional<int> row = UnitOfArea(gesture.FirstCollider->GetNode().name);
  // Colliders that stand for no unit, and ids without a row in the unit table, leave the drag
  // without effect.
  if (!row || !DataManager::Instance().GetKivoUnitItemByID(*row)) return;
  handOver_.BeginWithNew(*row, gesture);
}

std::optional<int> ReadyroomBouquetArea_CB::UnitOfArea(const std::string& name) const {
  return TryIntOf(name);
}

std::optional<int> SeashoreLeftDesk_CB::UnitOfArea(const std::string& name) const {
  const auto area = AreaUnitDict.find(name);
  if (area == AreaUnitDict.end()) return {};
  return area->second;
}

void SeashoreRihgtDeskFoodArea_CB::SetUp() {
  SeashoreLeftDesk_CB::SetUp();
  // Replaces the left desk's map as a whole; the inherited UnitOfArea() then looks names up in
  // this one.
  AreaUnitDict = {{"1", 16028}, {"2", 16030}, {"3", 16029}};
}

}  // namespace kivo
