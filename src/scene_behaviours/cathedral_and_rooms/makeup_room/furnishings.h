#pragma once

#include <vector>

#include "behaviours/holders/makeup_room/toggle_lamps.h"
#include "engine/animation/animator.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Canvas;
class SpriteRenderer;

// The canopy over the dancing bear, with its lamps under "light".
class BearStatueCover_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  ToggleLamps Lights;
};

// The lamps round the mirror, under "light". It announces each switch.
class MakeupMirrorLight_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  ToggleLamps Lights;
};

// The mirror's glass. The image on its canvas is what its camera saw while it was being built.
class MakeupRoomMirror_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  Handle<SpriteRenderer> sp;
  Handle<Canvas> canvas;
};

// A tap sends bubbles up all its animated parts, unless the first is still bubbling.
class MakeupWall_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view BUBBLE_ANIM_NAME = "bubble";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClickHandle();

  std::vector<Handle<Animator>> animators;
};

}  // namespace kivo
