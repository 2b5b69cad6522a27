/*
 * Enters the seashore's holders under EHolderType values, from the right desk and barbecue to the
 * platform and the floating places.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/seashore/balloon_charger.h"
#include "behaviours/holders/seashore/barbecue.h"
#include "behaviours/holders/seashore/floating_holders.h"
#include "behaviours/holders/seashore/platform_dj.h"
#include "behaviours/holders/seashore/platform_front.h"
#include "behaviours/holders/seashore/seashore_platform.h"
#include "behaviours/holders/seashore/seashore_right_desk.h"

namespace kivo {

void AddSeashoreHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::SeashoreRightDesk, KivoHolderSeashoreRightDesk>();
  kinds.Add<EHolderType::SeashorePlatform, KivoHolderSeashorePlatform>();
  kinds.Add<EHolderType::PlatformDJ, KivoHolderPlatformDJ>();
  kinds.Add<EHolderType::PlatformFront, KivoHolderPlatformFront>();
  kinds.Add<EHolderType::Barbecue, KivoHolderBarbecue>();
  // The charger is the holder half; the balloon that goes with it is a dragger, entered as
  // EDraggerType::ChargableBalloon.
  kinds.Add<EHolderType::BalloonCharger, KivoHolderBalloonCharger>();
  kinds.Add<EHolderType::SeaFloat, KivoHolderSeaFloat>();
  kinds.Add<EHolderType::SkyFloating, KivoHolderSkyFloating>();
}

}  // namespace kivo
