#include "app/kinds/kinds.h"

namespace kivo {

void AddLawnHolders(KindRegistry&) {}

}  // namespace kivo
