/*
 * Lookups and entry that work for any scene through its virtual SceneUnitDict. The searches go
 * through the units in the table's order and skip handles that are no longer live.
 */
#include "interaction/scenes/kivo_scene.h"

#include "host/tables/rows.h"

namespace kivo {

int IKivoScene::SceneId() const { return KivoSceneCfg().id; }

void IKivoScene::AddUnit(IKivoUnit& unit) {
  // The outermost decorator is stored, whichever part of the chain was passed, so lookups reach
  // the whole chain.
  SceneUnitDict()[unit.UnitIndex()] = unit.Outermost();
  unit.SetUnitInScene(this);
}

IKivoUnit* IKivoScene::FindByConfigId(int unitCfgId) {
  for (const auto& [index, unit] : SceneUnitDict()) {
    if (unit.IsLive() && unit->ConfigId() == unitCfgId) return unit.Get();
  }
  return nullptr;
}

IKivoUnit* IKivoScene::FindByCollider(const Collider2D* collider) {
  for (const auto& [index, unit] : SceneUnitDict()) {
    if (unit.IsLive() && unit->OwnsCollider(collider)) return unit.Get();
  }
  return nullptr;
}

IKivoUnit* IKivoScene::FindLastByCollider(const Collider2D* collider) {
  IKivoUnit* last = nullptr;
  for (const auto& [index, unit] : SceneUnitDict()) {
    if (unit.IsLive() && unit->OwnsCollider(collider)) last = unit.Get();
  }
  return last;
}

}  // namespace kivo
