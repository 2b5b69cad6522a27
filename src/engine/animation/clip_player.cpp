/*
 * Keeps the time of one clip and turns it into poses and events. Start resets the count, Advance
 * adds to it, and Pose and RaiseEvents both derive from Passes where the clip stands. starts_
 * tells a running RaiseEvents that a listener has started a clip.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kivo {
namespace {

// Frame times that add up to the length but for rounding must not cost one more frame.
constexpr double kTolerance = 1e-5;

bool SwitchesAny(const ClipSet& clips) {
  return std::ranges::any_of(clips.clips, [](const Clip& clip) {
    return std::ranges::any_of(clip.tracks, [](const Track& track) {
      return track.property == Property::Active || track.property == Property::Collider;
    });
  });
}

}  // namespace

ClipPlayer::ClipPlayer(Node& root, const Fields& clips)
    : clips_(ClipSet::Parse(clips)), rig_(root, clips_), switches_(SwitchesAny(clips_)) {}

void ClipPlayer::Start(const Clip& clip, Options options) {
  // A fade blends from the pose shown, which unseen is not yet where the nodes would stand.
  if (!seen_) Pose();
  clip_ = &clip;
  options_ = options;
  elapsed_ = 0;
  settled_ = false;
  // Events before the entry point count as passed: entering a 1 second clip at 0.5 with events at
  // 0.25 and 0.75 leaves only the second for this pass.
  eventsPassed_ = std::ranges::count_if(clip.events, [&](const Clip::Event& event) {
    return Directed(event.progress) * clip.length < options.from;
  });
  ++starts_;
  rig_.RememberPose();
}

double ClipPlayer::Passes() const {
  if (!clip_) return 0;
  if (clip_->length == 0) return std::max(options_.passes, 1);
  return (options_.from + elapsed_ + kTolerance) / clip_->length;
}

void ClipPlayer::Pose() {
  if (!clip_ || settled_) return;
  // The end needs its own case, since after 2 full passes the remainder would be 0 and show the
  // start again.
  const float progress = HasEnded() ? 1 : static_cast<float>(std::fmod(Passes(), 1));
  const float weight =
      elapsed_ + kTolerance < options_.fade ? static_cast<float>(elapsed_ / options_.fade) : 1;
  // A pose still fading must be written again, even after the clip's end.
  settled_ = HasEnded() && weight == 1;
  rig_.Show(*clip_, Directed(progress), weight);
}

bool ClipPlayer::Advance(float seconds, const Signal<const std::string&>& onEvent) {
  if (!clip_) return true;
  elapsed_ += seconds;
  if (seen_ || switches_) Pose();
  return RaiseEvents(onEvent);
}

void ClipPlayer::SetSeen(bool seen) {
  if (std::exchange(seen_, seen) == seen) return;
  if (seen) Pose();
}

bool ClipPlayer::RaiseEvents(const Signal<const std::string&>& onEvent) {
  const std::vector<Clip::Event>& events = clip_->events;
  const int starts = starts_;
  while (!events.empty() && starts == starts_) {
    // With 2 events and 5 passed, this is pass 2 and event 1, both counted from 0. One long step
    // can raise the events of several passes.
    const int pass = static_cast<int>(eventsPassed_ / events.size());
    const size_t nth = eventsPassed_ % events.size();
    const Clip::Event& event = events[options_.backwards ? events.size() - 1 - nth : nth];
    if (options_.passes != kForever && pass >= options_.passes) break;
    if (pass + Directed(event.progress) > Passes()) break;
    // Counted before the call, as a listener's Start resets the counter.
    ++eventsPassed_;
    onEvent(event.name);
  }
  return starts == starts_;
}

}  // namespace kivo
