#include "app/kinds/kinds.h"

namespace kivo {

void AddCommonHolders(KindRegistry&) {}

}  // namespace kivo
