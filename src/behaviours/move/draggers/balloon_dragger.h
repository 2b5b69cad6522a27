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
  std::vector<ObjectId> GrabbedOnlyBy() const override { return {}; }
  void OnClickHandle();

  bool ifHasBeenDragged_ = false;
};

}  // namespace kivo
