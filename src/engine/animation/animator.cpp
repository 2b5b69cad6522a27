/*
 * Plays one clip at a time as the current state and changes it only inside Animate once Load is
 * done. Triggers and state names both end in pending_, which the next Animate hands to the
 * ClipPlayer before time moves on. The routines at the end build on that: they wait for pending_
 * to change, then watch the state's progress. Load must come first, for it makes the player that
 * the other methods use.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

void Enter(ClipPlayer& player, const Clip& state) {
  player.Start(state, {.passes = state.loop ? ClipPlayer::kForever : 1, .fade = state.fade});
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Load(const Fields& fields) {
  player_ = std::make_unique<ClipPlayer>(GetNode(), fields["states"]);
  const ClipSet& states = player_->Clips();
  for (const auto& [trigger, state] : fields["triggers"].Members()) {
    // The player owns its clips and does not change the set after parsing, so these pointers hold
    // as long as player_ does.
    aliases_[trigger] = &states.Named(state);
  }
  const Clip* const start = fields["start"] ? &states.Named(fields["start"]) : states.Find("idle");
  if (start) Enter(*player_, *start);
}

void Animator::SetTrigger(std::string_view trigger) {
  const Clip* const aliased = aliases_.Get(std::string(trigger));
  Play(aliased ? std::string_view(aliased->name) : trigger);
}

void Animator::Play(std::string_view state) {
  if (const Clip* const clip = player_->Clips().Find(state)) {
    pending_ = clip;
  } else {
    ReportFault(fmt::format("{}: the animator has no state \"{}\"", GetNode().Path(), state));
  }
}

std::string_view Animator::State() const {
  return player_->Current() ? player_->Current()->name : std::string_view();
}

void Animator::SetSeen(bool seen) { player_->SetSeen(seen); }

float Animator::NormalizedTime() const { return static_cast<float>(player_->Passes()); }

void Animator::Animate() {
  // A state gives way to its next one a step after its end, so that whoever waits sees that end.
  if (!pending_ && player_->HasEnded() && !player_->Current()->next.empty()) {
    Play(player_->Current()->next);
  }
  // pending_ is emptied before Advance raises events, so a trigger set by a listener stays for the
  // next step.
  if (pending_) Enter(*player_, *std::exchange(pending_, nullptr));
  player_->Advance(Time::DeltaTime(), OnEvent);
}

Routine PlayUntil(Handle<Animator> animator, std::string trigger, float share) {
  animator->SetTrigger(trigger);
  const Clip* const state = animator->pending_;
  if (!state) co_return;
  while (animator && animator->pending_ == state) co_await NextFrame();
  // The clip belongs to the animator, so the handle is tested before state->name is read. With a
  // share of 0.5, a state of 2 seconds lets go after 1.
  while (animator && animator->IsIn(state->name) && animator->NormalizedTime() < share) {
    co_await NextFrame();
  }
}

Routine PlayToEnd(Handle<Animator> animator, std::string trigger) {
  return PlayUntil(std::move(animator), std::move(trigger), 1);
}

}  // namespace kivo
