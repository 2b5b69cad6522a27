/*
 * Keeps released characters for reuse. A character is listed only on its release, so two requests
 * for a row before that build two characters.
 */
#include "interaction/units/kivo_roles_manager.h"

#include "engine/scene/node.h"
#include "host/tables/data_manager.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/required_row.h"

namespace kivo {

KivoRolesManager::KivoRolesManager()
    : RolePoolRoot(Node::Create(std::string(ROLE_POOL_ROOT_NAME))) {
  RolePoolRoot->SetPosition(ROLE_POOL_ROOT_POS);
  RolePoolRoot->SetActive(false);
}

IKivoUnit& KivoRolesManager::GetRolesFromPool(int kivoRoleCfgId) {
  if (const Handle<IKivoUnit> pooled = AllKivoRoles.Get(kivoRoleCfgId); pooled.IsLive()) {
    // The character still hangs below the inactive pool root, so it stays hidden until it gets
    // another parent.
    return *pooled;
  }
  const kivoRoleItem& row = RequiredRow(DataManager::Instance().p_kivoRole, kivoRoleCfgId);
  IKivoUnit& role = KivoInteractUtils::GenerateNewUnit(row.kivoUnitId, nullptr);
  role.LoadUnitBaseData();
  CurExistedRoles.push_back(kivoRoleCfgId);
  return role;
}

void KivoRolesManager::RelesaeRoleToPool(IKivoUnit* role) {
  if (!role) return;
  if (const auto* character = FindBehaviour<IKivoCharacter>(*role)) {
    Handle<IKivoUnit>& entry = AllKivoRoles[character->KivoRoleCfg().id];
    // A live entry is kept: a second released character of the same row is moved below the root
    // but not listed.
    if (!entry.IsLive()) entry = role->Outermost();
  }
  role->Root().SetParent(&*RolePoolRoot);
}

}  // namespace kivo
