#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// Turns or resizes the view at each entry, as the row's texts say: "r|0;0;30", "s|1.2;1.2;1".
class InitWithTransformData_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view ROTATION_KEY = "r";
  static constexpr std::string_view SCALE_KEY = "s";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override { OnEveryLoad(&InitWithTransformData_CB::Apply); }

 private:
  void Apply();
};

}  // namespace kivo
