/*
 * Enters the cathedral's two holders, the front table and the case floor, under EHolderType
 * values.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/cathedral/case_floor.h"
#include "behaviours/holders/cathedral/front_table.h"

namespace kivo {

void AddCathedralHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::CathedralFrontTable, KivoHolderCathedralFrontTable>();
  kinds.Add<EHolderType::CathedralCorvaneCaseFloor, KivoHolderCorvaneCaseFloor>();
}

}  // namespace kivo
