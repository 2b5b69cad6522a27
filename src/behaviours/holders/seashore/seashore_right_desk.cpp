/*
 * Switches a mask between shut and open on a tap, and while it is open lets a tap on the tip bring
 * up a picture. SetMaskState keeps the flag and the three colliders in step.
 */
#include "behaviours/holders/seashore/seashore_right_desk.h"

#include "behaviours/behaviour_ui.h"
#include "engine/physics/collider.h"

namespace kivo {
namespace {

constexpr int kTilesPicture = 2;

}  // namespace

void KivoHolderSeashoreRightDesk::SetUp() {
  KivoHolderAreaDropper::SetUp();
  colTips = At<Collider2D>("tip");
  colOff = At<Collider2D>("state/off");
  colOn = At<Collider2D>("state/on");
  SetMaskState(false);
  WhenClicked(&KivoHolderSeashoreRightDesk::OnClickHandle);
}

bool KivoHolderSeashoreRightDesk::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  const RaycastHit2D& hit = current.value;
  return hit.Is(colTips) || hit.Is(colOn) || hit.Is(colOff);
}

void KivoHolderSeashoreRightDesk::OnClickHandle(const KivoGesture& gesture) {
  // Either collider gives the same toggle, as only one of their nodes is active at a time.
  if (gesture.IsOn(colOff) || gesture.IsOn(colOn)) {
    SetMaskState(!maskState);
  } else if (gesture.IsOn(colTips) && maskState) {
    IBehaviourUi::Current().ShowPictureHint(
        kTilesPicture, [] { Events().dispatch(HVGameEvent::FOUND_SEASHORE_GRID_TIPS); });
  }
}

void KivoHolderSeashoreRightDesk::SetMaskState(bool open) {
  maskState = open;
  colOff->GetNode().SetActive(!open);
  colOn->GetNode().SetActive(open);
  // Only the collider is switched here, so the tip's node stays as it is and merely stops taking
  // taps.
  colTips->SetEnabled(open);
}

}  // namespace kivo
