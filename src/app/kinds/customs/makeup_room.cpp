#include "app/kinds/kinds.h"

namespace kivo {

void AddMakeupRoomCustoms(KindRegistry&) {}

}  // namespace kivo
