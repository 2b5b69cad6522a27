/*
 * Applies rotation and scale from "key|value" entries; one without exactly two parts is skipped,
 * and a later entry replaces an earlier one.
 */
#include "scene_behaviours/common_and_outdoor/common/configured_transform.h"

#include "host/util/extensions.h"
#include "host/util/text.h"

namespace kivo {

void InitWithTransformData_CB::Apply() {
  for (const std::string& entry : CustomBehaviourCfg.relatedStrVals) {
    const auto parts = SplitAt(entry, '|');
    if (parts.size() != 2) continue;
    // Only z turns the node.
    if (parts[0] == ROTATION_KEY) Root().SetLocalRotation(Extensions::String2Vec3(parts[1]).z);
    if (parts[0] == SCALE_KEY) Root().SetLocalScale(Vec2(Extensions::String2Vec3(parts[1])));
  }
}

}  // namespace kivo
