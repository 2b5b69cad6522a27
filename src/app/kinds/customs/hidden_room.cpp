#include "app/kinds/kinds.h"

namespace kivo {

void AddHiddenRoomCustoms(KindRegistry&) {}

}  // namespace kivo
