/*
 * Swaps a unit set down here for a freshly spawned gift and keeps the unit in StashUnitDict under
 * the gift's index. SetPlacerOnHolder asks ShouldWrap, then hands either the gift or the unit
 * itself to the base class. PlaceDefault and RollbackUnitInternal first mark their unit in
 * goingHome_, which exempts it from wrapping.
 */
#include "behaviours/holders/ready_room/gift_area.h"

#include <algorithm>

#include "behaviours/surroundings.h"
#include "host/audio/audio_module.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

constexpr int kWrapSound = 22002;

bool IsGift(IKivoUnit& unit) {
  const auto* custom = FindBehaviour<ICustomBehaviour>(unit);
  return custom && custom->CustomType() == ECustomType::GiftTemplate;
}

}  // namespace

void KivoHolderGiftArea::Stash(IKivoUnit& unit, KivoIndex gift) {
  unit.Root().SetActive(false);
  MoveToScene(unit, nullptr);
  StashUnitDict[gift] = unit.UnitIndex();
}

void KivoHolderGiftArea::InitDefaultHoldedPlacers() {
  UntouchableHolder::InitDefaultHoldedPlacers();
  // Runs after the base class, so that the default units it has put in place are among those
  // announced.
  for (const KivoIndex held : ContainedUnits().Keys()) {
    Events().dispatch(HVGameEvent::DEFAULT_GIFT_RESET_STATE, held);
  }
}

Vec3 KivoHolderGiftArea::PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId,
                                      Vec3 localPos) {
  goingHome_ = placer.UnitIndex();
  return UntouchableHolder::PlaceDefault(placer, holdTypeId, localPos);
}

void KivoHolderGiftArea::RollbackUnitInternal(IKivoUnit& unit, std::optional<bool> ifSmoke) {
  goingHome_ = unit.UnitIndex();
  UntouchableHolder::RollbackUnitInternal(unit, ifSmoke);
}

Node* KivoHolderGiftArea::SetPlacerOnHolder(const RaycastHit2D& hit,
                                            KivoPlacerDecoratorBase& placer, int holdTypeId,
                                            bool ifOrder) {
  // ShouldWrap must read goingHome_ before the next line clears it. The mark is good for one
  // placement: the same unit, set down here again later, is wrapped.
  KivoPlacerDecoratorBase& held = ShouldWrap(placer) ? Wrap(placer) : placer;
  goingHome_ = {};
  return UntouchableHolder::SetPlacerOnHolder(hit, held, holdTypeId, ifOrder);
}

bool KivoHolderGiftArea::ShouldWrap(KivoPlacerDecoratorBase& placer) const {
  const KivoIndex unit = placer.UnitIndex();
  return unit != goingHome_ && !IsGift(placer) &&
         std::ranges::count(TriggerClickSetHolderList, unit) == 0;
}

KivoPlacerDecoratorBase& KivoHolderGiftArea::Wrap(KivoPlacerDecoratorBase& placer) {
  IKivoUnit& gift = KivoInteractUtils::SpawnUnit(GIFT_TMPL_UNIT_ID, CurrentScene());
  placer.SetPlacerHolder(nullptr);
  // The outermost unit is what gets hidden and recorded, while the event below names the placer's
  // own index.
  Stash(placer.Outermost(), gift.UnitIndex());
  PlaySound(kWrapSound);
  Events().dispatch(HVGameEvent::GENERATE_GIFT_SAVE_ORIGIN_UNIT,
                    DKValue{gift.UnitIndex(), placer.UnitIndex()});

  // Taking off the offset brings the gift's drop point, not its root, to where the unit's was.
  // With a drop root at (5, 2) and an offset of (0, -1), the gift's root goes to (5, 3).
  gift.Root().SetPosition(placer.TrsDropRoot().Position() - Vec3(gift.DropNodeOffset(), 0));
  Events().dispatch(HVGameEvent::CHANGE_GIFT_OUTFIT, gift.UnitIndex());
  Interaction().PlaySmokeEffAtPos(placer.Root().Position());
  return *Handle<KivoPlacerDecoratorBase>(FindBehaviour<KivoPlacerDecoratorBase>(gift));
}

}  // namespace kivo
