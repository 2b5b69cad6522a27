#pragma once

#include <string>

#include "engine/animation/clips.h"
#include "engine/animation/rig.h"
#include "engine/core/signal.h"

namespace kivo {

// Plays one clip of a set at a time on the nodes below a root; animators and armatures share it.
class ClipPlayer {
 public:
  static constexpr int kForever = 0;

  struct Options {
    int passes = 1;  // Or kForever.
    float fade = 0;  // Seconds of blending from the present pose.
    bool backwards = false;
    float from = 0;  // Seconds into the clip.
  };

  // Throws a FieldError at the first mistake in the clips.
  ClipPlayer(Node& root, const Fields& clips);

  const ClipSet& Clips() const { return clips_; }
  // Null before the first Start.
  const Clip* Current() const { return clip_; }

  // Makes a clip current; the nodes follow at the next Pose or Advance.
  void Start(const Clip& clip, Options options);
  void Pose();
  // Moves on, poses, and raises the events passed. False when a listener has started a clip.
  bool Advance(float seconds, const Signal<const std::string&>& onEvent);
  // What cannot be seen need not be posed: unseen, it keeps time and raises its events but leaves
  // the nodes as they are, and seen again it poses at once where it would have been. Clips that
  // switch nodes or colliders on and off pose all the same, for that is game logic.
  void SetSeen(bool seen);

  // How many times over the clip's length has passed; it goes on counting after the end.
  double Passes() const;
  bool HasEnded() const { return options_.passes != kForever && Passes() >= options_.passes; }

 private:
  float Directed(float progress) const { return options_.backwards ? 1 - progress : progress; }
  bool RaiseEvents(const Signal<const std::string&>& onEvent);

  ClipSet clips_;
  Rig rig_;
  const Clip* clip_ = nullptr;
  Options options_;
  double elapsed_ = 0;
  bool settled_ = false;     // The last pose is shown, so there is nothing left to write.
  size_t eventsPassed_ = 0;  // Counted over all passes.
  int starts_ = 0;
  bool seen_ = true;
  bool switches_ = false;  // Some clip switches a node or a collider.
};

}  // namespace kivo
