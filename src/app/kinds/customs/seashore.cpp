#include "app/kinds/kinds.h"

namespace kivo {

void AddSeashoreCustoms(KindRegistry&) {}

}  // namespace kivo
