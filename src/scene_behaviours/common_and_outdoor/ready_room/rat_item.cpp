/*
 * Runs one mole as a state machine. The routine Live looks at `process` once a frame and starts
 * the animations, while the callbacks of the armature and the calls from the machine only move
 * `process` or `ifKicked` on. An unhit mole goes from AtRest through RiseOrdered, Rising, Up and
 * FallingBack to BackToRest; a hit one leaves Up for Hit and Reeling instead. The static IdleList
 * is shared by all moles and tells the machine which of them may be sent up.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/rat_item.h"

#include <algorithm>
#include <array>

#include "engine/animation/armature.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "host/audio/audio_module.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

constexpr std::array HitAudioIds = {22005, 22006};
constexpr std::string_view RAT_SHOW_ANIM = "chu";
constexpr std::string_view RAT_KICKED_ANIM = "da";
constexpr std::string_view SHOWN_BEGIN_EVENT = "shown_start";
constexpr float WaitForAPeriod = 0.1f;
constexpr Vec2 SmokeSize{0.75f, 0.75f};

}  // namespace

RatItem::RatItem(Node& root) : Root(root), dbRat(FirstIn<Armature>(root)) {
  dbRat->OnFrameEvent.Add(Bind(this, &RatItem::OnFrameEvent));
  dbRat->OnComplete.Add(Bind(this, &RatItem::OnComplete));
  StartRoutine(this, Live());
}

void RatItem::Dispose() {
  // The list is static and outlives the mole, so a handle left in it could still be picked.
  std::erase(IdleList, this);
  Retire();
}

void RatItem::TriggerToShow() {
  if (process == Step::AtRest) process = Step::RiseOrdered;
}

bool RatItem::TryToKickTheRat() {
  // Only the flag is set here; Live sees it on a later pass and moves on to Hit.
  if (process != Step::Up) return false;
  ifKicked = true;
  return true;
}

Routine RatItem::Live() {
  for (;; co_await NextFrame()) {
    if (process == Step::BackToRest) {
      Rest();
    } else if (process == Step::RiseOrdered) {
      dbRat->Play(RAT_SHOW_ANIM, 1);
      process = Step::Rising;
    } else if (process == Step::Up && ifKicked) {
      process = Step::Hit;
    } else if (process == Step::Hit) {
      co_await WaitSeconds(WaitForAPeriod);
      Reel();
    }
  }
}

void RatItem::Rest() {
  dbRat->StopAtFrame(RAT_SHOW_ANIM);
  // ResetState also brings moles here that are already in the list, hence the count.
  if (std::ranges::count(IdleList, Handle<RatItem>(this)) == 0) IdleList.emplace_back(this);
  ifKicked = false;
  process = Step::AtRest;
}

void RatItem::Reel() {
  PlaySound(Random().Pick(HitAudioIds));
  Interaction().PlaySmokeEffAtPos(Root->Position(), SmokeSize);
  dbRat->Play(RAT_KICKED_ANIM, 1);
  process = Step::Reeling;
}

void RatItem::OnFrameEvent(const std::string& name) {
  if (name == SHOWN_BEGIN_EVENT) {
    if (process == Step::Rising) process = Step::Up;
  } else if (process == Step::Up && !ifKicked) {
    // While the mole is up, any other frame event means that it starts to sink, unless a hit came
    // first.
    process = Step::FallingBack;
  }
}

void RatItem::OnComplete(const std::string& animation) {
  // Each animation may end only its own step, so a late completion of the rise cannot cut Reeling
  // short.
  const Step awaiting = animation == RAT_SHOW_ANIM ? Step::FallingBack : Step::Reeling;
  if (process == awaiting) process = Step::BackToRest;
}

}  // namespace kivo
