/*
 * Pairs ECustomType values with behaviours kept in the common folder: lamps, day and night, tap
 * toggles, tips and the like. It is the first of the customs lists to run. Some values name one
 * place, such as the hotel or the cathedral, but their classes still come from the common headers,
 * so look here as well as in that place's own list.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/common_and_outdoor/common/butterflies.h"
#include "scene_behaviours/common_and_outdoor/common/collectable_case.h"
#include "scene_behaviours/common_and_outdoor/common/configured_transform.h"
#include "scene_behaviours/common_and_outdoor/common/day_and_night.h"
#include "scene_behaviours/common_and_outdoor/common/holder_groups.h"
#include "scene_behaviours/common_and_outdoor/common/lamps.h"
#include "scene_behaviours/common_and_outdoor/common/light_receiver.h"
#include "scene_behaviours/common_and_outdoor/common/tap_toggles.h"
#include "scene_behaviours/common_and_outdoor/common/tip_bubble.h"

namespace kivo {

void AddCommonCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::LockedDoorTip, CathedralDoorTip_CB>();
  kinds.Add<ECustomType::Cathedral_box, Cathedralbox_CB>();
  kinds.Add<ECustomType::Light_Ctrl_Receiver, LightCtrlReceiver_CB>();
  kinds.Add<ECustomType::Click_Light_Intensity_Ctrl, ClickChangeLightIntensity_CB>();
  // This line and the three after it are lights tied to one room each, entered here and not in the
  // lists of those rooms.
  kinds.Add<ECustomType::CathedralHideroomLightCtrl, CathedralHideroomLightCtrl_CB>();
  kinds.Add<ECustomType::CathedralTopLight, CathedralTopLight_CB>();
  kinds.Add<ECustomType::HotelCenterLight, HotelCenterLight_CB>();
  kinds.Add<ECustomType::MakeupRoomButterfly, MakeuproomButterflyLight_CB>();
  kinds.Add<ECustomType::ChangeSunMoon, ChangeSunMoon_CB>();
  // DaytimeReceiveDaytime leads to ChangeTimeSpriteReceiver_CB, so a search for one name does not
  // find the other's code.
  kinds.Add<ECustomType::DaytimeReceiveDaytime, ChangeTimeSpriteReceiver_CB>();
  // Doing nothing is a kind with a class of its own, entered like the rest.
  kinds.Add<ECustomType::DoNothing, DoNothing_CB>();
  kinds.Add<ECustomType::ClickChangeImage, ClickChangeImg_CB>();
  kinds.Add<ECustomType::ClickChangeDBAnim, ClickDBAnimState_CB>();
  kinds.Add<ECustomType::ClickPlayEff, ClickPlayEffects_CB>();
  kinds.Add<ECustomType::DragUnitClickShowHide, DragClickShowHide_CB>();
  kinds.Add<ECustomType::CageStars, CageStars_CB>();
  kinds.Add<ECustomType::MultiHolderCtrl, MultiHolderSycnCtrl_CB>();
  kinds.Add<ECustomType::InitWithTransfrom, InitWithTransformData_CB>();
  kinds.Add<ECustomType::Butterflies, Butterflies_CB>();
}

}  // namespace kivo
