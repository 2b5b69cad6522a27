#include "app/kinds/kinds.h"

namespace kivo {

void AddReadyRoomCustoms(KindRegistry&) {}

}  // namespace kivo
