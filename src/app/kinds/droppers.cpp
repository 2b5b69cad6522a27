#include "app/kinds/kinds.h"

namespace kivo {

void AddDroppers(KindRegistry&) {}

}  // namespace kivo
