#pragma once

#include "engine/animation/armature.h"
#include "host/audio/audio_module.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// Rocks and creaks for as long as anything is on one of its two seats, which are units of their
// own.
class HotelRockChair_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EChairState { Invalid, Idle, Rocking };

  static constexpr std::string_view HD_ANIM_NAME = "hd";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void StateReset() override;

  // How far the seat has moved from where it rests.
  Vec2 SeatDisplacement() const;

 private:
  void OnUpdateHandle();
  void ChangeChairState(EChairState state);

  Handle<Armature> dbAnim;
  EChairState chairState = EChairState::Invalid;
  Vec2 BoneOringinPos{};
  Handle<IKivoHolder> holderA, holderB;
  LoopingSound chairClip;
  bool ifNotCurSceneShow = true;
};

// Moves its unit along with the rocking chair's seat.
class HotelRockChairPosSync_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnUpdateHandle();

  Handle<HotelRockChair_CB> rockChair;
  Vec2 OriginPos{};
};

}  // namespace kivo
