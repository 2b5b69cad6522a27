#include "app/kinds/kinds.h"

namespace kivo {

void AddHotelHolders(KindRegistry&) {}

}  // namespace kivo
