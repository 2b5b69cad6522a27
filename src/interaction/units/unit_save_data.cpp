/*
 * Flattens a live unit into the record that a layout save keeps, reading the transform from its
 * root node.
 */
#include "interaction/units/unit_save_data.h"

#include "engine/scene/node.h"
#include "host/util/extensions.h"
#include "interaction/scenes/kivo_scene.h"
#include "interaction/units/kivo_unit.h"

namespace kivo {

KivoUnitSaveData CreateSaveDataFromUnit(const IKivoUnit& unit) {
  constexpr unsigned kDecimals = 2;
  const Node& root = unit.Root();
  const IKivoScene* scene = unit.UnitInScene();
  // Values are local to the root's parent. The rotation is one angle, so it fills z, and the scale
  // gets a z of 1.
  return {.InstanceID = unit.UnitIndex().InstanceID,
          .UnitID = unit.ConfigId(),
          .SceneID = scene ? scene->SceneId() : 0,
          .UnitPos = Extensions::Vector2ConfigVal(root.LocalPosition(), kDecimals),
          .UnitRot = Extensions::Vector2ConfigVal({0, 0, root.LocalRotation()}, kDecimals),
          .UnitScale = Extensions::Vector2ConfigVal({root.LocalScale(), 1}, kDecimals)};
}

}  // namespace kivo
