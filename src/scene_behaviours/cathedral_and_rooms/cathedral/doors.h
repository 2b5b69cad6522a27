#pragma once

#include <optional>
#include <vector>

#include "host/progress/bag_item.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// The cathedral's main door. The key card unlocks it; from then on each tap opens or closes it.
// Every run starts with the door closed.
class CathedralLockedDoor_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid, On, Off };  // On is open.

  static constexpr EBagItem RelatedPuzzlePropId = EBagItem::KeyCard;
  // The door that was built last.
  static inline Handle<CathedralLockedDoor_CB> CathedralDoor;
  // Whether there is such a door, and it stands open.
  static bool IsOpen() { return CathedralDoor && CathedralDoor->DoorState() == EDoorState::On; }

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  EDoorState DoorState() const { return doorState; }

 private:
  void SetDoorState(EDoorState state);
  std::optional<bool> PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item);
  void OnClickHandle();

  bool ifUnlock = false;
  Handle<Node> goOn;
  Handle<Node> goOff;
  Handle<Collider2D> colDoor;
  EDoorState doorState = EDoorState::Invalid;
};

// The little door behind the main door, and the wall key that hangs behind it.
class CathedralKeyholeDoor_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid, On, Off };  // On is open.

  static constexpr const char* CLOSED_ANIM_NAME = "closed";
  static constexpr const char* CLOSE_ANIM_NAME = "close";
  static constexpr const char* OPENED_ANIM_NAME = "opened";
  static constexpr const char* OPEN_ANIM_NAME = "open";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  EDoorState DoorState() const { return doorState; }

 private:
  void OnSceneLoadedHandle();
  void OnClickHandle(KivoGesture& gesture);
  Routine ChangeDoorState(EDoorState state);

  Handle<Animator> amtKeyhole;
  Handle<Collider2D> colKey;
  Handle<Collider2D> colDoor;
  EDoorState doorState = EDoorState::Invalid;
  RoutineHandle swinging_;
};

// The wall on either side of the main door, which hides what is behind while the door is closed.
class CathedralHideroomMask_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  bool CanBeSelected(const UnitHit&, std::span<const UnitHit>) override { return true; }

 private:
  Handle<Node> goMask;
};

}  // namespace kivo
