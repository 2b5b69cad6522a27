#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// Wraps what is put on it: the unit is hidden, out of every scene, and a gift stands in its place.
// Gifts, the area's default units and a unit that is coming out of a gift are held as they are.
class KivoHolderGiftArea final : public UntouchableHolder {
 public:
  static constexpr int GIFT_TMPL_UNIT_ID = 13079;

  // By gift, the unit inside it.
  static inline OrderedMap<KivoIndex, KivoIndex> StashUnitDict;
  // The units that are being set down out of a gift at this moment.
  static inline std::vector<KivoIndex> TriggerClickSetHolderList;

  // Hides a unit in a gift.
  static void Stash(IKivoUnit& unit, KivoIndex gift);

  using UntouchableHolder::UntouchableHolder;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 private:
  void InitDefaultHoldedPlacers() override;
  Vec3 PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3 localPos) override;
  void RollbackUnitInternal(IKivoUnit& unit, std::optional<bool> ifSmoke) override;

  bool ShouldWrap(KivoPlacerDecoratorBase& placer) const;
  // Answers the placer of the new gift.
  KivoPlacerDecoratorBase& Wrap(KivoPlacerDecoratorBase& placer);

  // The default unit that is being put in its place.
  KivoIndex goingHome_;
};

}  // namespace kivo
