#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// The prize hatch of the whack-a-mole machine. The first win of a run opens it on the shoes.
class MoleDoor_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid, On, Off };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  // Numbers the door, its mask and the frame before it, and nothing else.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void InitDoorState();
  void ChangeDoorState(EDoorState state);
  void TriggerDoorOpenHandle();
  Routine Open();
  void OnClickHandle(const KivoGesture& gesture);

  Handle<Animator> amtDoor;
  Handle<Collider2D> colShoe;
  bool ifShoeCollected = false;
  EDoorState doorState = EDoorState::Invalid;
  RoutineHandle opening_;
};

}  // namespace kivo
