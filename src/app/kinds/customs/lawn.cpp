#include "app/kinds/kinds.h"

namespace kivo {

void AddLawnCustoms(KindRegistry&) {}

}  // namespace kivo
