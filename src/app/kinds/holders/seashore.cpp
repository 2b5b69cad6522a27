#include "app/kinds/kinds.h"

namespace kivo {

void AddSeashoreHolders(KindRegistry&) {}

}  // namespace kivo
