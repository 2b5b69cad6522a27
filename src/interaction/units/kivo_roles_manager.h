#pragma once

#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "host/util/singleton.h"

namespace kivo {

class IKivoUnit;
class Node;

// The pool of characters, which outlive the scenes and drawers that they pass through.
class KivoRolesManager : public Singleton<KivoRolesManager> {
 public:
  static constexpr std::string_view ROLE_POOL_ROOT_NAME = "RolePoolRoot";
  static constexpr Vec3 ROLE_POOL_ROOT_POS{1000, 1000, 1000};

  KivoRolesManager();

  // The character of that kivoRole row that was once released, else a new one in no scene.
  IKivoUnit& GetRolesFromPool(int kivoRoleCfgId);
  // Lists the character (null is ignored) and hides its view under RolePoolRoot.
  void RelesaeRoleToPool(IKivoUnit* role);

  Handle<Node> RolePoolRoot;
  // Released characters by row id. An entry stays when its character is taken again.
  OrderedMap<int, Handle<IKivoUnit>> AllKivoRoles;
  // The row id of every character built.
  std::vector<int> CurExistedRoles;
};

}  // namespace kivo
