#pragma once

#include <array>

#include "behaviours/holders/makeup_room/bear_statue_area.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"

namespace kivo {

// A bear that does the next of its dances at each tap. The fifth, while the print shows on the
// make-up table, makes it rise for good. Its armature must begin with an animation that ends.
class MakeupBearStatue_CB final : public BearStatueBehaviour {
 public:
  static constexpr std::array BearAnims = {"dj1", "dj1_1", "dj1_2", "dj2_3", "dj2_4", "dj2_5"};
  static constexpr std::string_view TARGET_ANIM = "dj2_4";

  using BearStatueBehaviour::BearStatueBehaviour;
  void SetUp() override;

  EBearState BearState() const override { return bearState; }

 private:
  void OnClickHandle();
  void RiseIfPrintShows(std::string_view dance);
  void ChangeBearState(EBearState state);
  Routine ShowBearRoutine();

  std::string_view curDbAnim;  // The dance started last.
  Handle<Armature> dbBear;
  Handle<Animator> amtBear;
  std::size_t index = 0;
  bool ifTriggered = false;  // The print is shown.
  EBearState bearState = EBearState::Invalid;
  bool ifCurAnimFinish = false;
};

// The small mirror on the make-up table, in which a tap shows or hides a paw print.
class MakeupTableBearPrint_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;

 private:
  void ChangeBearPrintState(bool shown);

  Handle<Node> goBearPrint;
  Handle<Collider2D> colMirror;
  Handle<ParticleSystem> psFlare;
};

}  // namespace kivo
