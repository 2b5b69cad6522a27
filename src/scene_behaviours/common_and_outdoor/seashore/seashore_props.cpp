/*
 * Drives three separate props of the seashore: a door, a wheel and a coffee machine. The door
 * plays one animation forwards or backwards and settles into a pose when it completes. The wheel
 * turns by the angle that the finger has covered since the drag began. The coffee machine keeps
 * its fire and two switch nodes in step and announces its taps by event when the scene first
 * loads.
 */
#include "scene_behaviours/common_and_outdoor/seashore/seashore_props.h"

#include "engine/animation/armature.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/util/text.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

constexpr int kDoorSound = 25002;
constexpr int kWheelSound = 25005;

}  // namespace

void SeashoreDoor_CB::SetUp() {
  dbDoor = At<Armature>("door");
  dbDoor->OnComplete.Add(Bind(this, &SeashoreDoor_CB::OnAnimationEventHandler));
  dbDoor->Play(OFF_ANIM_NAME);
  WhenClicked([this] { ChangeDoorState(IsOpen() ? EDoorState::Off : EDoorState::On); });
}

void SeashoreDoor_CB::ChangeDoorState(EDoorState state) {
  doorState = state;
  At("on").SetActive(IsOpen());
  At("off").SetActive(!IsOpen());
  // Closing is the opening animation run backwards, so both directions end in a completion of
  // OPEN_ANIM_NAME.
  dbDoor->timeScale = IsOpen() ? 1 : -1;
  dbDoor->Play(OPEN_ANIM_NAME, 1);
  PlaySound(kDoorSound);
}

void SeashoreDoor_CB::OnAnimationEventHandler(const std::string& animation) {
  // The resting animations may complete as well, and must not set off another one.
  if (animation != OPEN_ANIM_NAME) return;
  // The state was set when the swing began, so it tells which way the door has just moved.
  if (IsOpen()) {
    dbDoor->Play(ON_ANIM_NAME, 1);
  } else {
    dbDoor->Play(OFF_ANIM_NAME);
  }
}

void SeashoreWheel_CB::SetUp() {
  target = At("1");
  WhenDragStarts(&SeashoreWheel_CB::OnBeginDragHandle);
  WhenDragged(&SeashoreWheel_CB::OnDraggingHandle);
}

void SeashoreWheel_CB::OnBeginDragHandle(const KivoGesture& gesture) {
  originDir = DirectionOf(gesture);
  oringEuler = target->LocalRotation();
  PlaySound(kWheelSound);
}

void SeashoreWheel_CB::OnDraggingHandle(const KivoGesture& gesture) {
  // Each call starts again from the rotation at the beginning of the drag, so rounding does not
  // add up. A wheel that stood at 30 and a signed angle of 45 give 75, however many calls came
  // between.
  target->SetLocalRotation(oringEuler + SignedAngle(originDir, DirectionOf(gesture)));
}

Vec2 SeashoreWheel_CB::DirectionOf(const KivoGesture& gesture) const {
  return KivoInteractUtils::ScreenPosToScenePos(gesture.ScreenPos) - target->Position();
}

void SeashoreCoffeeTrigger_CB::SetUp() {
  for (const auto& tap : At("trigger").Children()) AllTriggers.emplace_back(tap->At<Collider2D>());
  // The switches go by position, the fourth and fifth child. With fewer than five, `at` throws
  // during set-up.
  colTrigger4 = AllTriggers.at(3);
  colTrigger5 = AllTriggers.at(4);
  // Starts with the fire out, which leaves the fifth child active and hides the fourth.
  ChangeFireState(false);
  OnFirstLoad([this] { OnSceneLoadedHandle(); });
  WhenClicked(&SeashoreCoffeeTrigger_CB::OnClickHandle);
}

void SeashoreCoffeeTrigger_CB::OnClickHandle(const KivoGesture& gesture) {
  // Just one of the two is active at a time, so either of them can simply flip the fire.
  if (gesture.IsOn(colTrigger4) || gesture.IsOn(colTrigger5)) ChangeFireState(!fireState);
}

void SeashoreCoffeeTrigger_CB::ChangeFireState(bool burning) {
  fireState = burning;
  At("fire").SetActive(burning);
  colTrigger4->GetNode().SetActive(burning);
  colTrigger5->GetNode().SetActive(!burning);
}

void SeashoreCoffeeTrigger_CB::OnSceneLoadedHandle() const {
  for (const Handle<Collider2D>& tap : AllTriggers) {
    // A child whose name is not a number pours nothing and is not announced.
    if (const auto drink = TryIntOf(tap->GetNode().name)) {
      Events().dispatch(HVGameEvent::REGIST_COFFEE_CUP_COLLIDER, DKValue{tap, *drink});
    }
  }
}

}  // namespace kivo
