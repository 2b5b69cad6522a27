#include "app/kinds/kinds.h"

namespace kivo {

void AddCathedralHolders(KindRegistry&) {}

}  // namespace kivo
