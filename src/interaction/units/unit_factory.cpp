/*
 * Turns a table row into a finished chain of objects. The kinds of the row's behaviours are looked
 * up first, then the plain unit is made and wrapped in one behaviour after another, and the
 * manager takes over the outermost. SpawnUnit goes on to apply scale and rotation and to enter the
 * unit in its scene.
 */
#include "host/tables/data_manager.h"
#include "host/util/extensions.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"
#include "interaction/kinds/kind_registry.h"
#include "interaction/units/abs_kivo_unit.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/required_row.h"

namespace kivo {
namespace {

constexpr int kDefaultRotationRow = 1001;
constexpr int kDefaultScaleRow = 1002;

// The kinds of a row's behaviours, innermost first. A behaviour id without a result id is dropped.
std::vector<KivoDescriptionAttribute> KindsOf(const kivoUnitItem& row) {
  std::vector<KivoDescriptionAttribute> kinds;
  // Each index adds one kind or throws, so the kinds line up with both id lists.
  for (std::size_t i = 0; i < std::min(row.behaviourID.size(), row.behaviourResId.size()); ++i) {
    const KivoDescriptionAttribute* kind = KindRegistry::Instance().Find(row.behaviourID[i]);
    if (!kind) {
      throw std::runtime_error(
          fmt::format("unit {}: behaviour {} has no class", row.id, row.behaviourID[i]));
    }
    kinds.push_back(*kind);
  }
  return kinds;
}

}  // namespace

IKivoUnit& KivoInteractUtils::GenerateNewUnit(int unitCfgID, IKivoScene* scene) {
  return GenerateNewUnit(RequiredRow(DataManager::Instance().p_kivoUnit, unitCfgID), scene);
}

IKivoUnit& KivoInteractUtils::GenerateNewUnit(const kivoUnitItem& unitCfg, IKivoScene* scene) {
  if (EKivoUnitType{unitCfg.unitType} != EKivoUnitType::Normal) {
    throw std::runtime_error(fmt::format("unit {}: its unitType has no class", unitCfg.id));
  }
  // Looked up before anything is built, so an unknown behaviour throws before an index is used up
  // or a view created.
  const std::vector<KivoDescriptionAttribute> kinds = KindsOf(unitCfg);
  std::unique_ptr<IKivoUnit> unit =
      std::make_unique<NormalKivoUnit>(KivoIndex::CreateNew(), unitCfg, scene);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // With behaviours 7 and 9, 7 wraps the plain unit and 9 wraps 7. SetUp runs before
    // LoadUnitBaseData, so the plain unit's default scale is still zero at that point.
    auto behaviour =
        kinds[i].KivoType(std::move(unit), unitCfg.behaviourID[i], unitCfg.behaviourResId[i]);
    // A behaviour that fails to set itself up must not cost the child the whole location.
    Guarded([&] { behaviour->SetUp(); });
    // Reached even if SetUp failed, so that behaviour stays in the chain.
    unit = std::move(behaviour);
  }
  return Interaction().Adopt(std::move(unit));
}

IKivoUnit& KivoInteractUtils::SpawnUnit(int unitCfgID, IKivoScene& scene) {
  IKivoUnit& unit = GenerateNewUnit(unitCfgID, &scene);
  // Position is not set here; `unitPos` is applied by LoadSaveData.
  unit.LoadUnitBaseData();
  scene.AddUnit(unit);
  return unit;
}

const constantItem& KivoInteractUtils::DefaultUnitRotationCfg() {
  return RequiredRow(DataManager::Instance().p_constant, kDefaultRotationRow);
}

const constantItem& KivoInteractUtils::DefaultUnitScaleCfg() {
  return RequiredRow(DataManager::Instance().p_constant, kDefaultScaleRow);
}

Vec2 KivoInteractUtils::UnitScaleOf(const kivoUnitItem& unitCfg) {
  return Extensions::String2Vec2(unitCfg.unitScale.empty() ? DefaultUnitScaleCfg().strVal
                                                           : unitCfg.unitScale);
}

}  // namespace kivo
