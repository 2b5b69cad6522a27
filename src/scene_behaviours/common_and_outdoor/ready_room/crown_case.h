#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A case whose cover opens on the necklace at a tap, and stays open.
class ReadyroomCrownCase_CB final : public KivoCustomDecoratorBase {
 public:
  // Named like the triggers that show them.
  enum class ECrownState { Invalid, closed, open, opened };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClickHandle(const KivoGesture& gesture);
  void ChangeCrownState(ECrownState state);

  Handle<Collider2D> colNecklace;
  Handle<Collider2D> colCover;
  bool ifNecklaceCollected = false;
  ECrownState crownState = ECrownState::Invalid;
};

}  // namespace kivo
