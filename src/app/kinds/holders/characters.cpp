#include "app/kinds/kinds.h"

namespace kivo {

void AddCharacterHolders(KindRegistry&) {}

}  // namespace kivo
