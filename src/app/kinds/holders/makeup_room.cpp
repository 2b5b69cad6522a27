#include "app/kinds/kinds.h"

namespace kivo {

void AddMakeupRoomHolders(KindRegistry&) {}

}  // namespace kivo
