#include "app/kinds/kinds.h"

namespace kivo {

void AddDraggers(KindRegistry&) {}

}  // namespace kivo
