#pragma once

#include <vector>

#include "engine/physics/ray.h"

namespace kivo {

class IKivoScene;
class IKivoUnit;

// The location that is being shown. Throws if there is none.
IKivoScene& CurrentScene();

// The colliders at a world point, nearest first: ten at the most.
std::vector<RaycastHit2D> HitsAt(Vec2 worldPoint);

// Puts a unit's view directly under the current scene's root, where it stands.
void PutUnderSceneRoot(IKivoUnit& unit);

// Moves a unit, and all that lies on it, from its scene's table to that of `scene` (null: to
// none). The views stay where they are.
void MoveToScene(IKivoUnit& unit, IKivoScene* scene);

}  // namespace kivo
