/*
 * Runs the whack-a-mole machine with two endless routines, Play for the round and Blink for the
 * lights, beside the drag handlers of the hammer. Taps and StateReset only set `process`; Play
 * acts on it in a later pass, so starting and ending a round happen in one place. Moles come from
 * RatItem::IdleList, which they enter by themselves when at rest and leave when picked here.
 * `ifGaming` links the two halves: the hammer can be dragged at any time but scores only while it
 * is set.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/whac_a_mole.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text/text_mesh.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/game_config.h"

namespace kivo {
namespace {

constexpr std::string_view BTN_PRESS_ANIM_NAME = "press";
constexpr std::string_view BTN_IDLE_ANIM_NAME = "idle";
constexpr std::string_view HEART_BUBBLE_ANIM_NAME = "bubble";
constexpr std::string_view HANDLE_R_KICK_ANIM_NAME = "rkick";
constexpr std::string_view HANDLE_L_KICK_ANIM_NAME = "lkick";
constexpr Vec2 RandomGenDelta{0.5f, 1.5f};  // Seconds between two moles, least and most.
constexpr int CHECK_RATE = 10;              // Frames between two hit tests.
constexpr float LIGHT_CHANGE_DELTA = 2;
constexpr float RAT_VALID_RANGE = 1.3f;
constexpr std::size_t kLightColours = 4;
constexpr int kHammerSound = 22004;

}  // namespace

void WhacAMole_CB::SetUp() {
  trsHandle = At("handle");
  amtHandle = At<Animator>("handle");
  spHandle = At<SpriteRenderer>("handle");
  colHandle = At<Collider2D>("handle");
  amtHeart = At<Animator>("heart");
  amtBtn = At<Animator>("btn");
  colBtn = At<Collider2D>("btn");
  trsLights = At("lights");
  for (const auto& light : trsLights->Children()) {
    spLights.emplace_back(light->At<SpriteRenderer>());
    // The first four lights supply the cycle of colours; ShiftLights later moves every light along
    // it.
    if (spLights.size() <= kLightColours) AllLightSprites.push_back(spLights.back()->GetSprite());
  }
  for (const auto& child : At("rats").Children()) {
    if (child->name.starts_with("rat")) AllRat.push_back(std::make_unique<RatItem>(*child));
  }

  WhenClicked(&WhacAMole_CB::OnClickHandle);
  // Not WhenDragStarts: a drag from the button must not take the hammer from its finger.
  Interaction().DragStartEvent.Add(Bind(this, [this](KivoGesture& g) { OnDragStart(g); }));
  WhenDragged(&WhacAMole_CB::OnDrag);
  WhenDragEnds(&WhacAMole_CB::OnDragEnd);
  ShowIdle();
  SetScore(0);
  Run(Play());
  Run(Blink());
}

void WhacAMole_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  // Each mole must leave the static IdleList before it is destroyed with this machine.
  for (const auto& rat : AllRat) rat->Dispose();
}

void WhacAMole_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  KivoCustomDecoratorBase::ReOrder(baseOrder, ifSaveOrder);
  // The range is widened only when it is saved; otherwise it stays as the base class left it.
  if (ifSaveOrder) SetRenderOrder({RenderOrder().OrderMin, RenderOrder().OrderMax + 1});
}

// The round

void WhacAMole_CB::OnClickHandle(const KivoGesture& gesture) {
  if (!gesture.IsOn(colBtn)) return;
  amtBtn->SetTrigger(BTN_PRESS_ANIM_NAME);
  // The button moves at every press, but a press during a round does not start it over.
  if (process == Step::Waiting) process = Step::Start;
}

Routine WhacAMole_CB::Play() {
  for (;; co_await NextFrame()) {
    if (process == Step::Start) {
      StartRound();
    } else if (process == Step::End) {
      EndRound();
    } else if (process == Step::Running && Time::RealTime() >= roundEnd_) {
      // EndRound follows on the next pass, the same way as after StateReset.
      process = Step::End;
    } else if (process == Step::Running) {
      PopUpWhenDue();
    }
  }
}

void WhacAMole_CB::StartRound() {
  // Dark lights also hold Blink, which waits until ShowIdle turns them on again.
  trsLights->SetActive(false);
  SetScore(0);
  ifGaming = true;
  amtHeart->SetTrigger(HEART_BUBBLE_ANIM_NAME);
  roundEnd_ = Time::RealTime() + TOTAL_GAME_TIME;
  // A time left over from the last round would otherwise send up the first mole too soon.
  nextPopUp_.reset();
  process = Step::Running;
}

void WhacAMole_CB::PopUpWhenDue() {
  // Works in two steps: one pass draws the time, a later one acts on it and clears it. If 0.8 is
  // drawn at second 100, a mole rises at the first pass from 100.8 on, and the pass after that
  // draws anew.
  if (!nextPopUp_) {
    nextPopUp_ = Time::RealTime() + Random().Range(RandomGenDelta.x, RandomGenDelta.y);
  } else if (Time::RealTime() >= *nextPopUp_) {
    nextPopUp_.reset();
    // With every mole out of its hole this turn is dropped, and a new wait is drawn on the next
    // pass.
    if (RatItem::IdleList.empty()) return;
    const Handle<RatItem> rat = Random().Pick(RatItem::IdleList);
    // Taken out at once so that it cannot be picked again before Rest puts it back.
    std::erase(RatItem::IdleList, rat);
    rat->TriggerToShow();
  }
}

void WhacAMole_CB::EndRound() {
  // Clears `ifGaming` first, so no more hits count. The score stays on show until the next round
  // sets it to 0.
  ShowIdle();
  for (const auto& rat : AllRat) rat->ResetState();
  // The threshold itself wins: 10 hits are enough, 9 are not.
  if (CurScore >= SCORE_THRESHOULD) Events().dispatch(HVGameEvent::WhAC_A_MOLE_GAME_FINISHED);
  process = Step::Waiting;
}

void WhacAMole_CB::ShowIdle() {
  ifGaming = false;
  for (const auto& animator : {amtBtn, amtHandle, amtHeart}) {
    animator->SetTrigger(BTN_IDLE_ANIM_NAME);
  }
  trsLights->SetActive(true);
}

void WhacAMole_CB::SetScore(int score) {
  CurScore = score;
  At<TextMesh>("num").SetText(std::to_string(score));
}

// The hammer

void WhacAMole_CB::OnDragStart(const KivoGesture& gesture) {
  if (!IsMine(gesture) || !gesture.IsOn(colHandle)) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  DragStartPos = gesture.ScreenPos;
  // Drags are measured from here, not from home, so the hammer does not jump when a second finger
  // takes over where it hangs.
  DragStartKivoPos = trsHandle->LocalPosition();
  // A second finger takes it over in mid-air.
  if (!home_) home_ = {DragStartKivoPos, spHandle->SortingOrder()};
  spHandle->SetSortingOrder(UnitInScene()->RenderOrder().OrderMax);
}

void WhacAMole_CB::OnDrag(const KivoGesture& gesture) {
  if (!home_ || !gesture.IsOn(colHandle)) return;
  // The finger moves in screen units and the hammer in scene units; the ratio converts one into
  // the other.
  const Vec2 moved = (gesture.ScreenPos - DragStartPos) / Interaction().DragMoveRatio();
  trsHandle->SetLocalPosition(DragStartKivoPos + Vec3(moved, 0) +
                              GameConfig::COMMON_ITEM_DRAG_OFFSET);
  // The test runs only if a drag call falls in a frame whose number divides by 10, such as 120 or
  // 130, so a hammer held without drag calls hits nothing.
  if (ifGaming && Time::FrameCount() % CHECK_RATE == 0) KickNearbyRat();
}

void WhacAMole_CB::OnDragEnd(const KivoGesture& gesture) {
  if (!home_ || !gesture.IsOn(colHandle)) return;
  trsHandle->SetLocalPosition(home_->position);
  spHandle->SetSortingOrder(home_->order);
  home_.reset();
}

void WhacAMole_CB::KickNearbyRat() {
  for (const auto& rat : AllRat) {
    const Vec2 toRat(rat->Root->Position() - trsHandle->Position());
    // The distance has to come first, since TryToKickTheRat marks the mole as hit and must not be
    // asked about one out of reach. A distance of exactly 1.3 is already too far.
    if (glm::length(toRat) >= RAT_VALID_RANGE || !rat->TryToKickTheRat()) continue;
    PlaySound(kHammerSound);
    amtHandle->SetTrigger(toRat.x > 0 ? HANDLE_R_KICK_ANIM_NAME : HANDLE_L_KICK_ANIM_NAME);
    // Returning here limits a test to one mole, even where two are in reach.
    return SetScore(CurScore + 1);
  }
}

// The lights

Routine WhacAMole_CB::Blink() {
  for (;; co_await NextFrame()) {
    co_await WaitRealSeconds(LIGHT_CHANGE_DELTA);
    while (!trsLights->IsActive()) co_await NextFrame();
    // Reached only with the lights on. If they went off during the wait, the change comes once
    // they are back.
    ShiftLights();
  }
}

void WhacAMole_CB::ShiftLights() {
  for (const Handle<SpriteRenderer>& light : spLights) {
    // With colours A, B, C and D, a light showing B gets C, and one showing D runs past the end
    // and gets A. A sprite that is not in the list also starts again at A.
    auto next = std::ranges::find(AllLightSprites, light->GetSprite());
    if (next != AllLightSprites.end()) ++next;
    light->SetSprite(next == AllLightSprites.end() ? AllLightSprites.front() : *next);
  }
}

}  // namespace kivo
