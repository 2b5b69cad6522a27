/*
 * Pairs the two EDropperCatcherType values, normal and balloon, with their classes.
 */
#include "app/kinds/kinds.h"
#include "behaviours/move/droppers/dropper_catcher.h"

namespace kivo {

void AddDropperCatchers(KindRegistry& kinds) {
  kinds.Add<EDropperCatcherType::Normal, KivoDropperCatcherNormal>();
  kinds.Add<EDropperCatcherType::Balloon, KivoDrooperCatcherBalloon>();
}

}  // namespace kivo
