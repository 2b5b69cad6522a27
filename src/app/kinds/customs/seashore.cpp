/*
 * Enters the seashore's door, desk, wheel, food and platform grid behaviours under ECustomType
 * values.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/common_and_outdoor/common/dispensers.h"
#include "scene_behaviours/common_and_outdoor/seashore/platform_grid.h"
#include "scene_behaviours/common_and_outdoor/seashore/seashore_props.h"

namespace kivo {

void AddSeashoreCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::SeashoreDoor, SeashoreDoor_CB>();
  kinds.Add<ECustomType::SeashoreLeftDesk, SeashoreLeftDesk_CB>();
  kinds.Add<ECustomType::SeashoreWheel, SeashoreWheel_CB>();
  kinds.Add<ECustomType::CoffeeCupTrigger, SeashoreCoffeeTrigger_CB>();
  kinds.Add<ECustomType::SeashoreRightDeskFood, SeashoreRihgtDeskFoodArea_CB>();
  // The grid is entered here, while the platform, its front and the DJ place are holders in
  // AddSeashoreHolders.
  kinds.Add<ECustomType::PlatformGrid, PlatformGrid_CB>();
}

}  // namespace kivo
