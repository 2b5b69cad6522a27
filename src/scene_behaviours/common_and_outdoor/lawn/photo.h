#pragma once

#include "engine/draw/sprite.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A print. Its node "photo" shows the picture that the camera took for it. Nothing else refers to
// that picture, so its memory goes with the print.
class Photo_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void CreateNewPhtoHandle(SpriteRef picture, TextureRef);
};

// The photographer, who sets off the flash whenever the camera takes a picture.
class PhotographCover_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void StateReset() override;
};

}  // namespace kivo
