/*
 * Starts with the lights off, hides "flare" where there is one, and flips ifOn at each tap.
 */
#include "scene_behaviours/common_and_outdoor/lawn/colorful_light.h"

namespace kivo {

void LawnColorfulLight_CB::SetUp() {
  if (Node* flare = Root().Find("flare")) flare->SetActive(false);
  ChangeState(false);
  WhenClicked([this] { ChangeState(!ifOn); });
}

void LawnColorfulLight_CB::ChangeState(bool on) {
  ifOn = on;
  At("light").SetActive(on);
}

}  // namespace kivo
