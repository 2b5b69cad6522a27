#include "app/kinds/kinds.h"

namespace kivo {

void AddPlacers(KindRegistry&) {}

}  // namespace kivo
