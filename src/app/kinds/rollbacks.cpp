/*
 * Pairs the ERollbackType values Holder, Dispose and Default with their rollback classes.
 */
#include "interaction/decorators/rollbacks.h"

#include "app/kinds/kinds.h"

namespace kivo {

void AddRollbacks(KindRegistry& kinds) {
  kinds.Add<ERollbackType::Holder, KivoRollbackHolder>();
  kinds.Add<ERollbackType::Dispose, KivoRollbackDispose>();
  kinds.Add<ERollbackType::Default, KivoRollbackDefault>();
}

}  // namespace kivo
