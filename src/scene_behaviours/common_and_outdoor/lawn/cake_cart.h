#pragma once

#include "behaviours/move/draggers/hand_over.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// Hands a new cake to each drag that starts on it, one finger at a time.
class LawnCartCake_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnBeginDragHandle(const KivoGesture& gesture);

  DragHandOver handOver_;
};

}  // namespace kivo
