#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// A plant that shakes at a tap, with the sound `relatedIntVal` if there is one.
class ReadyroomTopPlant_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClickHandle();

  Handle<Animator> amtPlant;
  RoutineHandle shaking_;
};

}  // namespace kivo
