/*
 * Makes a switchable light of each child of "flares", and passes taps to them. Each light keeps
 * its own state and shows it through its node and animator.
 */
#include "behaviours/holders/seashore/platform_front.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace kivo {

KivoHolderPlatformFront::FlareItem::FlareItem(Node& root)
    : Root(root), colTrigger(root.At<Collider2D>()) {
  // Brings the node into line with flareState from the start, however the scene left it.
  Show();
}

void KivoHolderPlatformFront::FlareItem::ChangeState() {
  flareState = !flareState;
  Show();
}

void KivoHolderPlatformFront::FlareItem::Show() const {
  Root->At("light").SetActive(flareState);
  Root->At<Animator>().SetTrigger(flareState ? "flare" : "idle");
}

void KivoHolderPlatformFront::SetUp() {
  KivoHolderNormal::SetUp();
  for (const auto& light : At("flares").Children()) Flares.emplace_back(*light);
  WhenClicked(&KivoHolderPlatformFront::OnClickHandle);
}

void KivoHolderPlatformFront::OnClickHandle(const KivoGesture& gesture) {
  // The loop does not stop at a match, so each light that the gesture is on gets switched.
  for (FlareItem& light : Flares) {
    if (light.IfTriggerThisUnit(gesture)) light.ChangeState();
  }
}

}  // namespace kivo
