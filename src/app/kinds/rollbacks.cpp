#include "app/kinds/kinds.h"

namespace kivo {

void AddRollbacks(KindRegistry&) {}

}  // namespace kivo
