#pragma once

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

// A desk with a cover that a tap opens and closes. Behind it lies the hint for the tile grid.
class KivoHolderSeashoreRightDesk final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;

 private:
  void OnClickHandle(const KivoGesture& gesture);
  void SetMaskState(bool open);

  Handle<Collider2D> colTips;
  Handle<Collider2D> colOff;
  Handle<Collider2D> colOn;
  bool maskState = false;
};

}  // namespace kivo
