#pragma once

#include "behaviours/holders/makeup_room/toggle_lamps.h"
#include "engine/draw/sprite_renderer.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The ring table. A tap on its "ring" opens the ring maker, and each ring that is made there drops
// in front of it.
class MakeupRoomRing_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr Vec2 RING_DROP_OFFSET{-1.5f, -1.2f};
  static constexpr int RING_TMPL_UNIT_ID = 15124;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClickHandle(KivoGesture& gesture);
  void GenerateNewRingHandle(SpriteRef gem, Vec2 gemOffset, SpriteRef band, Vec2 bandOffset);

  Handle<Collider2D> colRing;
  ToggleLamps Lights;
};

// A ring from the ring maker, which is told its gem and its band.
class RingTemplate_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void UpdateRingFacadeHandle(SpriteRef gem, Vec2 gemOffset, SpriteRef band, Vec2 bandOffset);

  Handle<SpriteRenderer> spAddon1;
  Handle<SpriteRenderer> spAddon2;
};

}  // namespace kivo
