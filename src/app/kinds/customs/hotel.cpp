/*
 * Enters the hotel's own behaviours, from curtain and drawers to flower bed and rocking chair,
 * under ECustomType values. The hotel's centre light is in the common list, and its bed and water
 * pool are holders.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/common_and_outdoor/hotel/flower_bed.h"
#include "scene_behaviours/common_and_outdoor/hotel/rocking_chair.h"
#include "scene_behaviours/common_and_outdoor/hotel/toggles.h"
#include "scene_behaviours/common_and_outdoor/hotel/wall_painting.h"

namespace kivo {

void AddHotelCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::HotelCurtain, HotelCurtain_CB>();
  kinds.Add<ECustomType::HotelDrawer, HotelDrawerCover_CB>();
  kinds.Add<ECustomType::HotelDrawerRight, HotelDrawerRight_CB>();
  kinds.Add<ECustomType::HotelStopcock, HotelStopcock_CB>();
  kinds.Add<ECustomType::HotelSoil, HotelSoilField_CB>();
  kinds.Add<ECustomType::HotelWallPaint, HotelWallPaint_CB>();
  kinds.Add<ECustomType::HotelBalloon, HotelBalloon_CB>();
  kinds.Add<ECustomType::HotelRockChair, HotelRockChair_CB>();
  // A kind apart from the chair: entering one does not enter the other.
  kinds.Add<ECustomType::HotelRockChairPosSync, HotelRockChairPosSync_CB>();
}

}  // namespace kivo
