#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A string of coloured lights. Each tap shows or hides its node "light".
class LawnColorfulLight_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void ChangeState(bool on);

  bool ifOn = false;
};

}  // namespace kivo
