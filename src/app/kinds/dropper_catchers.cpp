#include "app/kinds/kinds.h"

namespace kivo {

void AddDropperCatchers(KindRegistry&) {}

}  // namespace kivo
