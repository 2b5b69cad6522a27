#pragma once

#include "engine/core/math.h"
#include "interaction/units/kivo_index.h"

namespace kivo {

class IKivoDropper;
class IKivoPlacer;

enum class ERoleStoreType { Invalid = 0, Holder = 1, DropperCatcher = 2 };

// Where a character rests in a scene.
struct DSceneRolePos {
  DSceneRolePos() = default;
  // The present place of a character that lies on a catcher.
  explicit DSceneRolePos(IKivoDropper& role);
  // The present place of a character that a holder holds.
  DSceneRolePos(IKivoPlacer& role, int holdId);

  KivoIndex RoleIndex;
  KivoIndex ContainerIndex;
  ERoleStoreType StoreType = ERoleStoreType::Invalid;
  Vec3 RoleWorldPos{};
  int holdTypeId = 0;  // 0 on a catcher
};

}  // namespace kivo
