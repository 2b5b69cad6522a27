#include "app/kinds/kinds.h"

namespace kivo {

void AddEatables(KindRegistry&) {}

}  // namespace kivo
