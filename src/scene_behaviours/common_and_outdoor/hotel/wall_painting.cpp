/*
 * Runs the painting's door and the balloon that its button releases, two units joined only by the
 * PRESS_HOTEL_WALLPAINT_BUTTON event. The painting goes from idle through show to shown, where the
 * button works, and on to hide when it is pressed. The balloon then plays hd1 once, offers the
 * diamond in hd3 and changes to hd2 when it is taken. Finished puzzle events, read at the first
 * load, decide whether the painting sparkles, whether its door reacts and how the balloon starts.
 */
#include "scene_behaviours/common_and_outdoor/hotel/wall_painting.h"

#include "behaviours/bag.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/kinds/name_of.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

constexpr int kPaintingDoorSound = 20004;
constexpr int kDiamondShownSound = 23014;

}  // namespace

void HotelWallPaint_CB::SetUp() {
  amtDoor = At<Animator>();
  colDoor = At<Collider2D>("door");
  colButton = At<Collider2D>("button");
  psFlare = FirstIn<ParticleSystem>(Root(), Inactive::Skip);
  ChangePaintState(EPaintState::idle);
  WhenClicked(&HotelWallPaint_CB::OnClickHandle);
  OnFirstLoad(&HotelWallPaint_CB::OnSceneLoadedHandle);
}

void HotelWallPaint_CB::OnSceneLoadedHandle() {
  ifBeenTriggered = PuzzleDone(EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED);
  psFlare->SetPlaying(!ifBeenTriggered);
  colDoor->SetEnabled(!PuzzleDone(EPuzzleEvent::PURPLE_DIAMOND_COLLECTED));
}

void HotelWallPaint_CB::OnClickHandle(KivoGesture& gesture) {
  // Any tap on the unit counts here, even one that misses both door and button. The exchange lets
  // only the first one through, so the event is reported once.
  if (!std::exchange(ifBeenTriggered, true)) {
    ReportPuzzleDone(EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED);
    psFlare->Stop();
  }
  if (gesture.IsOn(colDoor) && !doorOpened_) {
    doorOpened_ = true;
    AnimRoutine = Run(PaintDoorRoutine());
  } else if (gesture.IsOn(colButton) && paintState == EPaintState::shown) {
    Events().dispatch(HVGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON);
    PlaySound(kPaintingDoorSound);
    // Leaving shown disables the button, and doorOpened_ keeps the door from opening again, so the
    // balloon is released at most once in a run.
    ChangePaintState(EPaintState::hide);
  }
}

Routine HotelWallPaint_CB::PaintDoorRoutine() {
  ChangePaintState(EPaintState::show);
  PlaySound(kPaintingDoorSound);
  while (!amtDoor->Finished(NameOf(EPaintState::show))) co_await NextFrame();
  // The button is enabled only from here on, when the door has finished moving.
  ChangePaintState(EPaintState::shown);
}

void HotelWallPaint_CB::ChangePaintState(EPaintState state) {
  paintState = state;
  amtDoor->SetTrigger(NameOf(state));
  colButton->SetEnabled(state == EPaintState::shown);
}

void HotelWallPaint_CB::StateReset() {
  // The routine is stopped first, as it would otherwise go on waiting and change the state later.
  // An interrupted show must end in shown: doorOpened_ is already set, so no second tap could open
  // the door and the button would stay out of reach.
  AnimRoutine.Stop();
  if (paintState == EPaintState::show) ChangePaintState(EPaintState::shown);
  if (paintState == EPaintState::hide) ChangePaintState(EPaintState::idle);
}

void HotelBalloon_CB::SetUp() {
  colTrigger = FirstIn<Collider2D>(Root());
  dbAnim = FirstIn<Armature>(Root());
  dbAnim->OnComplete.Add(Bind(this, &HotelBalloon_CB::OnAnimationEventHandler));
  Listen(HVGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON, &HotelBalloon_CB::OnPressWallpaintButtonHandle);
  OnFirstLoad(&HotelBalloon_CB::InitBalloonState);
  WhenClicked(&HotelBalloon_CB::OnClickHandle);
}

void HotelBalloon_CB::InitBalloonState() {
  const bool collected = PuzzleDone(EPuzzleEvent::PURPLE_DIAMOND_COLLECTED);
  dbAnim->GetNode().SetActive(collected);
  if (collected) ChangeState(EBalloonState::hd2);
  // Hidden whether or not the diamond was collected; it appears only at the end of hd1.
  colTrigger->GetNode().SetActive(false);
}

void HotelBalloon_CB::OnPressWallpaintButtonHandle() {
  // The armature is visible if the diamond was collected earlier or the balloon is already out,
  // and neither case may start the rise again.
  if (dbAnim->GetNode().IsActive()) return;
  dbAnim->GetNode().SetActive(true);
  ChangeState(EBalloonState::hd1);
}

void HotelBalloon_CB::OnAnimationEventHandler(const std::string&) {
  // The end of any animation arrives here. Without this test the end of hd3 would start hd3 over,
  // with another flare and sound.
  if (balloonState != EBalloonState::hd1) return;
  ChangeState(EBalloonState::hd3);
  colTrigger->GetNode().SetActive(true);
  Interaction().PlayFlareEffAtPos(colTrigger->GetNode().Position());
  PlaySound(kDiamondShownSound);
}

void HotelBalloon_CB::OnClickHandle(KivoGesture& gesture) {
  if (!gesture.IsOn(colTrigger) || balloonState != EBalloonState::hd3) return;
  CollectIntoBag(colTrigger->GetNode(), EPuzzleEvent::PURPLE_DIAMOND_COLLECTED,
                 EBagItem::HotelDiamond);
  ChangeState(EBalloonState::hd2);
}

void HotelBalloon_CB::ChangeState(EBalloonState state) {
  balloonState = state;
  // hd1 and hd3 play once, while hd2 repeats as often as the armature's own data says.
  dbAnim->Play(NameOf(state), state == EBalloonState::hd2 ? Armature::kOwnCount : 1);
}

}  // namespace kivo
