#include "app/kinds/kinds.h"

namespace kivo {

void AddReadyRoomHolders(KindRegistry&) {}

}  // namespace kivo
