/*
 * Pairs the EEatType values Normal and Nothing with their eatable classes.
 */
#include "behaviours/move/eatables.h"
#include "app/kinds/kinds.h"

namespace kivo {

void AddEatables(KindRegistry& kinds) {
  kinds.Add<EEatType::Normal, KivoEatableNormal>();
  kinds.Add<EEatType::Nothing, KivoEatableWithNothing>();
}

}  // namespace kivo
