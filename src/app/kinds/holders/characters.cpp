/*
 * Enters the character holders under EHolderType values: the real role, the fake role and two
 * part-body fakes, each with its own class.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/character/dummy_holders.h"

namespace kivo {

void AddCharacterHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::RoleHolder, KivoHolderRoleNew>();
  kinds.Add<EHolderType::FakeRoleHolder, KivoHolderFakeRoleNew>();
  kinds.Add<EHolderType::NoHeadEmptyBodyFakeRole, KivoHolderNoHeadEmptyBodyFakeRole>();
  kinds.Add<EHolderType::OnlyHeadwearRoleModelHolder, KivoHolderNoBodyOnlyHeadFakeRole>();
}

}  // namespace kivo
