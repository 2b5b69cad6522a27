/*
 * Keeps the back part of a hat in step with its being worn, and plays an effect and a sound when
 * make-up comes into a hand. Putting on, taking off and picking up all end in ShowBackPart.
 */
#include "behaviours/move/placers/wearable_placers.h"

#include "host/audio/audio_module.h"
#include "interaction/views/kivo_headwear_view.h"

namespace kivo {
namespace {

constexpr int kMakeUpSound = 24004;

}  // namespace

void KivoPlacerRoleRelatedHeadwear::SetUp() {
  KivoPlacerRoleRelated::SetUp();
  Listen(EGameEvent::ROLE_PUTON_HEADWEAR, &KivoPlacerRoleRelatedHeadwear::RolePutonHeadwearHandle);
  Listen(EGameEvent::ROLE_TAKEOFF_HEADWEAR,
         &KivoPlacerRoleRelatedHeadwear::RoleTakeoffHeadwearHandle);
}

void KivoPlacerRoleRelatedHeadwear::RolePutonHeadwearHandle(KivoIndex, KivoIndex headwear) {
  // The event may be about another hat, so the index has to match.
  if (headwear == UnitIndex()) ShowBackPart(true);
}

void KivoPlacerRoleRelatedHeadwear::RoleTakeoffHeadwearHandle(KivoIndex, KivoIndex headwear) {
  if (headwear == UnitIndex()) ShowBackPart(false);
}

int KivoPlacerRoleRelatedHeadwear::BackReorder(int baseOrder) {
  return HeadwearView().BackReorder(baseOrder);
}

int KivoPlacerRoleRelatedHeadwear::ForeReorder(int baseOrder) {
  return HeadwearView().ForeReorder(baseOrder);
}

void KivoPlacerRoleRelatedHeadwear::OnStartMoveDraggerHandle() {
  KivoPlacerRoleRelated::OnStartMoveDraggerHandle();
  ShowBackPart(false);
}

KivoHeadwearForeBackView& KivoPlacerRoleRelatedHeadwear::HeadwearView() const {
  // Casting to a reference throws std::bad_cast if the unit has another kind of view.
  return dynamic_cast<KivoHeadwearForeBackView&>(UnitView());
}

void KivoPlacerRoleRelatedHeadwear::ShowBackPart(bool worn) {
  Node* back = HeadwearView().BackNode();
  // Wearing shows the part in any case; KeepsBackPart only prevents hiding. A view without a back
  // node is left alone.
  if (back && (worn || !KeepsBackPart())) back->SetActive(worn);
}

void KivoPlacerRoleMakeUp::UpdateUnitHandheldStateHandle(bool held) {
  KivoPlacerRoleRelated::UpdateUnitHandheldStateHandle(held);
  // The effect needs the holder's position, so the holder must be set before the item is told that
  // it is held.
  if (!held || !PlacerHolder()) return;
  Interaction().PlayClothesEffAtPos(PlacerHolder()->AsUnit().TrsSortRoot().Position());
  PlaySound(kMakeUpSound);
}

}  // namespace kivo
