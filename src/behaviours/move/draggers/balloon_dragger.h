#pragma once

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

// A balloon, dragged by any part of it. A tap bursts a full one, which then starts again at home.
class KivoDraggerChargableBalloon final : public KivoDraggerNormal {
 public:
  using KivoDraggerNormal::KivoDraggerNormal;
  void SetUp() override;

 private:
  bool IsGrabbedBy(const KivoGesture& gesture) const override;
  Handle<Collider2D> GrabbedOnlyBy() const override { return nullptr; }
  void OnClickHandle();

  bool ifHasBeenDragged_ = false;
};

}  // namespace kivo
