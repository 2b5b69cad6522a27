#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// The wall in front of the ladder to the hidden room. Once the cage is open its plaque offers the
// star puzzle, and solving that slides it away. In later runs it stands again, and a tap will do.
class CathedralHideLadder_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid, On, Off };  // On: the wall stands.

  static constexpr const char* HIDE_ANIM_NAME = "hide";
  static constexpr const char* SHOWN_ANIM_NAME = "shown";
  static constexpr const char* HIDDEN_ANIM_NAME = "hidden";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  EDoorState DoorState() const { return doorState; }

 private:
  void InitLadderState();
  void ChangeDoorState(EDoorState state);
  void OnClickHandle(KivoGesture& gesture);
  void OnPuzzleSolved();
  Routine SlideWallAway();

  Handle<Collider2D> colLadder;
  Handle<Collider2D> colPuzzle;
  Handle<Collider2D> colWall;
  Handle<Animator> amtLadder;
  RoutineHandle AnimRoutine;
  EDoorState doorState = EDoorState::Invalid;
  bool ifCageUnlocked = false;
};

}  // namespace kivo
