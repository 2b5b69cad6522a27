/*
 * Pairs EDropperType values with dropper classes; characters, clothes, headwear and balloons each
 * have one, beside the normal dropper.
 */
#include "app/kinds/kinds.h"
#include "behaviours/move/droppers/dropper_kinds.h"

namespace kivo {

void AddDroppers(KindRegistry& kinds) {
  kinds.Add<EDropperType::Role, KivoDropperRole>();
  kinds.Add<EDropperType::RoleClothes, KivoDropperClothes>();
  kinds.Add<EDropperType::Normal, KivoDropperNormal>();
  kinds.Add<EDropperType::Balloon, KivoDropperBalloon>();
  kinds.Add<EDropperType::RoleHeadwear, KivoDropperHeadwear>();
}

}  // namespace kivo
