#include "app/kinds/kinds.h"

namespace kivo {

void AddCommonCustoms(KindRegistry&) {}

}  // namespace kivo
