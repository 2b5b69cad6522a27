#include "app/kinds/kinds.h"

namespace kivo {

void AddHotelCustoms(KindRegistry&) {}

}  // namespace kivo
