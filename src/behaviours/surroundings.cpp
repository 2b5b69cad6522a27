/*
 * Gives access to the scene being shown, finds the colliders at a point, and moves units from one
 * scene's table to another's.
 */
#include "behaviours/surroundings.h"

#include "engine/physics/raycast.h"
#include "engine/scene/node.h"
#include "host/game_config.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {

IKivoScene& CurrentScene() { return *Interaction().CurScene; }

std::vector<RaycastHit2D> HitsAt(Vec2 worldPoint) {
  std::vector<RaycastHit2D> hits(GameConfig::RAYCAST_MAX_NUMBER);
  // Cuts the buffer down to the number of hits found: with three hits, three entries remain.
  hits.resize(Raycast(Ray{worldPoint}, hits));
  return hits;
}

void PutUnderSceneRoot(IKivoUnit& unit) { unit.Root().SetParent(&CurrentScene().KivoScene()); }

void MoveToScene(IKivoUnit& unit, IKivoScene* scene) {
  IKivoScene* const from = unit.UnitInScene();
  if (from && from != scene) from->SceneUnitDict().Remove(unit.UnitIndex());
  unit.SetUnitInScene(scene);
  if (scene) scene->AddUnit(unit.Outermost());

  if (auto* container = FindBehaviour<IKivoContainer>(unit)) {
    // Goes down through containers within containers, so nothing that is held stays behind in the
    // old scene.
    for (const auto& [index, held] : container->ContainedUnits()) MoveToScene(*held, scene);
  }
}

}  // namespace kivo
