#include "app/kinds/kinds.h"

namespace kivo {

void AddCathedralCustoms(KindRegistry&) {}

}  // namespace kivo
