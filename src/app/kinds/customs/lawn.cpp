/*
 * Enters the lawn's behaviours, among them the cake cart, balloons, lamp box and photo pieces,
 * under ECustomType values. The places that hold things on the lawn, such as the photo shelf, go
 * in through AddLawnHolders.
 */
#include "app/kinds/kinds.h"
#include "scene_behaviours/common_and_outdoor/lawn/cake_cart.h"
#include "scene_behaviours/common_and_outdoor/lawn/clickable_balloon.h"
#include "scene_behaviours/common_and_outdoor/lawn/colorful_light.h"
#include "scene_behaviours/common_and_outdoor/lawn/lamp_box.h"
#include "scene_behaviours/common_and_outdoor/lawn/photo.h"
#include "scene_behaviours/common_and_outdoor/lawn/photograph_frame.h"
#include "scene_behaviours/common_and_outdoor/lawn/spirit_tip.h"

namespace kivo {

void AddLawnCustoms(KindRegistry& kinds) {
  kinds.Add<ECustomType::LawnColorLight, LawnColorfulLight_CB>();
  kinds.Add<ECustomType::LawnPhotographFrame, LawnPhotographFrame_CB>();
  kinds.Add<ECustomType::LawnCartCake, LawnCartCake_CB>();
  kinds.Add<ECustomType::LawnBox, LawnBox_CB>();
  kinds.Add<ECustomType::PhotoPic, Photo_CB>();
  kinds.Add<ECustomType::PhotographCover, PhotographCover_CB>();
  kinds.Add<ECustomType::ClickableBalloons, ClickableBalloon_CB>();
  // LawnLockedSpirit leads to SpiritPuzzleTip_CB; only this line ties the two names together.
  kinds.Add<ECustomType::LawnLockedSpirit, SpiritPuzzleTip_CB>();
}

}  // namespace kivo
