#pragma once

#include <vector>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Armature;

// A door that a tap swings open, and the next one shut.
class SeashoreDoor_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view OFF_ANIM_NAME = "hd";
  static constexpr std::string_view ON_ANIM_NAME = "lakai";
  static constexpr std::string_view OPEN_ANIM_NAME = "dj";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  enum class EDoorState { Invalid, On, Off };

  bool IsOpen() const { return doorState == EDoorState::On; }
  void ChangeDoorState(EDoorState state);
  void OnAnimationEventHandler(const std::string& animation);

  Handle<Armature> dbDoor;
  EDoorState doorState = EDoorState::Off;
};

// A wheel, the node "1", that turns with the finger and stays where it is left.
class SeashoreWheel_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnBeginDragHandle(const KivoGesture& gesture);
  void OnDraggingHandle(const KivoGesture& gesture);
  Vec2 DirectionOf(const KivoGesture& gesture) const;

  Handle<Node> target;
  Vec2 originDir{};
  float oringEuler = 0;
};

// The coffee machine. Each child of "trigger" is named after the drink that it pours into a cup;
// the fourth and the fifth are also the switch, while the fire burns and while it is out.
class SeashoreCoffeeTrigger_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void OnClickHandle(const KivoGesture& gesture);
  void ChangeFireState(bool burning);
  // Tells the cups which tap pours which drink.
  void OnSceneLoadedHandle() const;

  std::vector<Handle<Collider2D>> AllTriggers;
  Handle<Collider2D> colTrigger4;
  Handle<Collider2D> colTrigger5;
  bool fireState = false;
};

}  // namespace kivo
