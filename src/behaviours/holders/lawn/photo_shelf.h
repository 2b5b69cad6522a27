#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// Pins a photo, a little askew, into the nearest child of its node "areas". Each of those is the
// rectangle between its own children "min" and "max".
class KivoHolderPhotoShelf final : public KivoHolderDecorator {
 public:
  // The least and the most tilt, in degrees.
  static constexpr Vec2 RandomRotRange{-20, 20};

  using KivoHolderDecorator::KivoHolderDecorator;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;
};

}  // namespace kivo
