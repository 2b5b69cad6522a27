#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A painting that sparkles until it is first tapped. It is a "door", and the "button" behind it
// releases the balloon. The door opens once in a run, and not at all after the diamond is taken.
class HotelWallPaint_CB final : public KivoCustomDecoratorBase {
 public:
  // Named like the animator's states.
  enum class EPaintState { Invalid, idle, show, shown, hide };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  // Skips to the end of the door's movement.
  void StateReset() override;

 private:
  void OnSceneLoadedHandle();
  void OnClickHandle(KivoGesture& gesture);
  void ChangePaintState(EPaintState state);
  Routine PaintDoorRoutine();

  Handle<Animator> amtDoor;
  Handle<Collider2D> colDoor, colButton;
  Handle<ParticleSystem> psFlare;
  EPaintState paintState = EPaintState::Invalid;
  bool ifBeenTriggered = false;
  bool doorOpened_ = false;
  RoutineHandle AnimRoutine;
};

// The balloon that the painting's button releases. It rises and offers a diamond, which is the
// node of its first collider.
class HotelBalloon_CB final : public KivoCustomDecoratorBase {
 public:
  // Named like the armature's animations: rising, without the diamond, offering it.
  enum class EBalloonState { Invalid, hd1, hd2, hd3 };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void InitBalloonState();
  void OnPressWallpaintButtonHandle();
  void OnAnimationEventHandler(const std::string& animation);
  void OnClickHandle(KivoGesture& gesture);
  void ChangeState(EBalloonState state);

  Handle<Armature> dbAnim;
  Handle<Collider2D> colTrigger;
  EBalloonState balloonState = EBalloonState::Invalid;
};

}  // namespace kivo
