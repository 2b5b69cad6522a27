#pragma once

#include <optional>

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

// A table on which two different flowers become a bouquet.
class KivoHolderBouquetMaker final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;

  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

  // The row of the bouquet that units of these two rows make, in either order.
  static std::optional<int> GetMixerBouquet(int a, int b);

 private:
  void DropOverHandle(KivoPlacerDecoratorBase& placer) override { PutOnCheck(placer); }
  // Ties the newcomer to the first flower here that goes with it.
  void PutOnCheck(KivoPlacerDecoratorBase& placer);
  void MakeBouquet(int bouquetId, const IKivoUnit& partner, KivoIndex newcomer);
};

}  // namespace kivo
